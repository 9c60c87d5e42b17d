// The edits in which a dialog's user types numbers. Each shows a field of the settings, stores every number
// of its range as it is typed, and is put right when it is left showing anything else: the field and the edit
// never tell the user two different things.
#pragma once

#include "platform/window/controls.h"
#include "platform/window/dialog.h"
#include "platform/window/window.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

// How the numbers of one kind are typed and shown.
struct NumberKind {
    // The number that a whole text is, before the field keeps it. Nothing for any other text.
    std::optional<std::int64_t> (*Read)(std::string_view text);
    // A text on its way to a number, which is not refused until the edit is left.
    bool (*IsUnfinished)(std::string_view text);
    // What the field holds of a number read.
    int (*Kept)(std::int64_t number);
    std::string (*Format)(int held);
    // Whether an edit that is left shows what it was taken for, in the format.
    bool FormatsOnLeaving;
    // Milliseconds that a number below the range waits for the user's next digit, where one more would do, as
    // a lone 1 does on its way to 10 or 128. Without a wait such a number is refused at once.
    UINT NextDigitWait = 0;
};

// Decimal digits after an optional minus sign.
extern const NumberKind kWholeNumber;
// The same, typed at the user's pace: a number too small that a further digit could make large enough is
// given a second for it.
extern const NumberKind kPatientWholeNumber;
// Degrees with a decimal sign, held in tenths within a turn.
extern const NumberKind kAngleNumber;

class NumberEdits {
public:
    // `changed` hears, with the edit's id, of each field that the user's typing has changed.
    NumberEdits(const wnd::Dialog& dialog, std::function<void(int editId)> changed);

    // The edit shows the field, which holds a number of the range.
    void Bind(int editId, int& field, wnd::Range range, const NumberKind& kind = kWholeNumber);
    // Once the dialog's window exists.
    bool WatchCancel();
    // Puts the number held into the edit, without reporting the change: after the field was set by other
    // means, and where the edit shows no number that can be stored.
    void ShowHeld(int editId);

    // EN_CHANGE and EN_KILLFOCUS of the edits, the timers of their waits for a next digit, which take the
    // edits' ids, and the check of an edit that was left. An edit left for another window or for Cancel is
    // checked once the dialog is active again, or the focus moves on from Cancel: WM_ACTIVATE is seen for
    // that, and left to the dialog.
    bool HandleMessage(wnd::Message& message);
    // While it gives an edit text or the focus, the dialog is to ignore its controls: the control that
    // loses the focus to a refusal is not told, so that one refusal does not lead to another.
    bool IsBusy() const { return busy_; }

    // Makes the checks of edits that were left at once: for what is about to disable the edits.
    void CheckLeftNow();

    // These first do what leaving the edit with the focus would, however the dialog ends, so that each shown
    // edit shows, in its format, the number that its field is given.
    // For OK, and for a preview that is to show what the edits show: stores what each shown edit shows. A
    // disabled one that shows no number is given the number held; an enabled one is refused, and the answer
    // is false.
    bool TakeShown();
    // For Cancel: as OK, but where the user had not finished, the edit is given the number held.
    void TakeShownOnCancel();

private:
    struct Binding {
        int* Field;
        wnd::Range Range;
        const NumberKind* Kind;
    };

    // Watches Cancel for the focus moving on.
    class CancelWatch : public wnd::Window {
    public:
        explicit CancelWatch(NumberEdits& edits) : edits_(edits) {}

    private:
        bool HandleMessage(wnd::Message& message) override;

        NumberEdits& edits_;
    };

    wnd::Edit EditOf(int editId) const { return dialog_.Item<wnd::Edit>(editId); }
    // The number read, if the field takes it.
    std::optional<std::int64_t> Accepted(const Binding& binding, std::string_view text) const;
    // A number below the range that its kind gives time for the next digit.
    static bool AwaitsNextDigit(const Binding& binding, std::string_view text);
    // Answers whether the field changed.
    static bool Store(const Binding& binding, std::int64_t number);

    // The typed text is stored when the field takes it, and otherwise refused, unless it is unfinished or
    // waits for the next digit.
    void TakeTyped(int editId);
    void OnNextDigitOverdue(UINT_PTR timer);
    void StopWaiting(int editId) const;
    // An edit that was left shows the number taken in its format; any other text is checked once the input
    // that took the focus from it has been handled, so that a click on OK that does so is not taken as well.
    // The user remains free to turn to another window or to Cancel.
    void Leave(int editId);
    // Every check of a left edit comes this way.
    void CheckLater(int editId) const;
    void CheckLeft(int editId);
    // Beeps, shows the number held with its text selected, so that the next key replaces it, and gives the
    // edit the focus.
    void Refuse(int editId);
    // Refuses what the edit shows, or gives it the number held when it is disabled, as the user then cannot
    // put it right. Answers whether it refused.
    bool PutRight(int editId);
    bool IsLeavingFor(HWND focus) const;
    // Stores what each shown edit shows; `putRight` deals with one that shows no number it takes, and may
    // answer false to stop there.
    bool StoreShown(const std::function<bool(int editId)>& putRight);
    void CheckUnfinishedLater();

    const wnd::Dialog& dialog_;
    std::function<void(int)> changed_;
    std::map<int, Binding> bindings_;
    // The edits that were left for Cancel or another window.
    std::set<int> unfinished_;
    CancelWatch cancel_{*this};
    bool busy_ = false;
};
