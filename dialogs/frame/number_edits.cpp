#include "dialogs/frame/number_edits.h"

#include "dialogs/frame/angle_text.h"
#include "dialogs/frame/private_messages.h"
#include "platform/scoped_value.h"

#include <utility>

namespace {

std::optional<std::int64_t> ReadWholeNumber(std::string_view text)
{
    const auto number = wnd::ReadWholeNumber(text);
    if (!number) return std::nullopt;
    return *number;
}

// An int already: the reading leaves out any number beyond one.
int KeepWholeNumber(std::int64_t number) { return static_cast<int>(number); }

std::string FormatWholeNumber(int held) { return std::to_string(held); }

// With the sign of the number, so that a turn either way is kept apart from no turn.
int KeepAngle(std::int64_t tenths) { return static_cast<int>(tenths % kFullTurn); }

constexpr UINT kSecondMs = 1000;

constexpr NumberKind WholeNumber(UINT nextDigitWait)
{
    return {.Read = ReadWholeNumber,
            .IsUnfinished = wnd::IsUnfinishedNumber,
            .Kept = KeepWholeNumber,
            .Format = FormatWholeNumber,
            .FormatsOnLeaving = false,
            .NextDigitWait = nextDigitWait};
}

} // namespace

const NumberKind kWholeNumber = WholeNumber(0);
const NumberKind kPatientWholeNumber = WholeNumber(kSecondMs);

const NumberKind kAngleNumber{
    .Read = ReadAngle,
    .IsUnfinished = IsUnfinishedAngle,
    .Kept = KeepAngle,
    .Format = FormatAngle,
    .FormatsOnLeaving = true,
};

NumberEdits::NumberEdits(const wnd::Dialog& dialog, std::function<void(int editId)> changed)
    : dialog_(dialog), changed_(std::move(changed))
{
}

void NumberEdits::Bind(int editId, int& field, wnd::Range range, const NumberKind& kind)
{
    bindings_[editId] = {&field, range, &kind};
}

bool NumberEdits::WatchCancel() { return cancel_.Subclass(dialog_.Item(IDCANCEL).Handle()); }

void NumberEdits::ShowHeld(int editId)
{
    const Binding& binding = bindings_.at(editId);
    // The text that waited for a further digit is gone.
    StopWaiting(editId);
    const ScopedValue busy(busy_, true);
    EditOf(editId).SetText(binding.Kind->Format(*binding.Field));
}

bool NumberEdits::HandleMessage(wnd::Message& message)
{
    if (message.Id == WM_ACTIVATE && LOWORD(message.WParam) != WA_INACTIVE) CheckUnfinishedLater();
    const bool fromEdit = message.Id == WM_COMMAND && bindings_.contains(LOWORD(message.WParam));
    const bool fromWait = message.Id == WM_TIMER && bindings_.contains(static_cast<int>(message.WParam));
    return wnd::Dispatch(*this, message, wnd::On<WM_LEFTEDIT>(&NumberEdits::CheckLeft)) ||
           (fromWait && wnd::Dispatch(*this, message, wnd::On<WM_TIMER>(&NumberEdits::OnNextDigitOverdue))) ||
           (fromEdit &&
            wnd::Dispatch(*this, message, wnd::OnCommand(wnd::kAnyId, EN_CHANGE, &NumberEdits::TakeTyped),
                          wnd::OnCommand(wnd::kAnyId, EN_KILLFOCUS, &NumberEdits::Leave)));
}

std::optional<std::int64_t> NumberEdits::Accepted(const Binding& binding, std::string_view text) const
{
    const auto number = binding.Kind->Read(text);
    if (!number || !binding.Range.Contains(binding.Kind->Kept(*number))) return std::nullopt;
    return number;
}

// Where digits go on, to the right: one more multiplies the number by ten at least.
bool NumberEdits::AwaitsNextDigit(const Binding& binding, std::string_view text)
{
    if (binding.Kind->NextDigitWait == 0) return false;
    const auto number = binding.Kind->Read(text);
    return number && *number > 0 && *number < binding.Range.Min && *number * 10 <= binding.Range.Max;
}

// A number that reads as the one held is left alone, so that a full turn that came with the settings stays
// one for as long as the edit says so.
bool NumberEdits::Store(const Binding& binding, std::int64_t number)
{
    const int kept = binding.Kind->Kept(number);
    return number != *binding.Field && std::exchange(*binding.Field, kept) != kept;
}

void NumberEdits::TakeTyped(int editId)
{
    const Binding& binding = bindings_.at(editId);
    const std::string text = EditOf(editId).Text();
    StopWaiting(editId);
    if (AwaitsNextDigit(binding, text)) {
        // The timer takes the edit's id, which no other timer of the dialog has.
        SetTimer(dialog_.Handle(), editId, binding.Kind->NextDigitWait, nullptr);
    } else if (const auto number = Accepted(binding, text)) {
        if (Store(binding, *number)) changed_(editId);
    } else if (!binding.Kind->IsUnfinished(text)) {
        Refuse(editId);
    }
}

// A user who is still at the edit may go on typing after the pause, so the number is not selected to be
// typed over.
void NumberEdits::OnNextDigitOverdue(UINT_PTR timer)
{
    const int editId = static_cast<int>(timer);
    StopWaiting(editId);
    if (EditOf(editId).HasFocus())
        MessageBeep(MB_OK);
    else
        Leave(editId);
}

void NumberEdits::StopWaiting(int editId) const { KillTimer(dialog_.Handle(), editId); }

void NumberEdits::Leave(int editId)
{
    StopWaiting(editId);
    const Binding& binding = bindings_.at(editId);
    const auto number = Accepted(binding, EditOf(editId).Text());
    if (!number) return CheckLater(editId);
    if (!binding.Kind->FormatsOnLeaving) return;
    if (Store(binding, *number)) changed_(editId);
    ShowHeld(editId);
}

void NumberEdits::CheckLater(int editId) const { dialog_.Post(WM_LEFTEDIT, editId); }

void NumberEdits::Refuse(int editId)
{
    const auto edit = EditOf(editId);
    StopWaiting(editId);
    unfinished_.erase(editId);
    MessageBeep(MB_OK);
    ShowHeld(editId);
    {
        const ScopedValue busy(busy_, true);
        edit.Focus();
    }
    edit.SelectAll();
}

void NumberEdits::CheckLeftNow()
{
    MSG left{};
    while (PeekMessageA(&left, dialog_.Handle(), WM_LEFTEDIT, WM_LEFTEDIT, PM_REMOVE))
        CheckLeft(static_cast<int>(left.wParam));
}

void NumberEdits::CheckLeft(int editId)
{
    const HWND focus = GetFocus();
    const bool returned = focus == EditOf(editId).Handle();
    const bool away = !returned && IsLeavingFor(focus);
    if (away)
        unfinished_.insert(editId);
    else
        unfinished_.erase(editId);
    // The user may have finished the number meanwhile, or a choice made by the same click disabled the edit.
    if (!returned && !away && !Accepted(bindings_.at(editId), EditOf(editId).Text())) PutRight(editId);
}

bool NumberEdits::PutRight(int editId)
{
    if (!EditOf(editId).IsEnabled()) {
        ShowHeld(editId);
        return false;
    }
    Refuse(editId);
    return true;
}

// A window that the dialog opens may still be on its way to the screen while the dialog is disabled for it.
bool NumberEdits::IsLeavingFor(HWND focus) const
{
    return dialog_.HasEnded() || !dialog_.IsEnabled() || !IsChild(dialog_.Handle(), focus) ||
           GetDlgCtrlID(focus) == IDCANCEL;
}

// The focus is not where it is going yet.
void NumberEdits::CheckUnfinishedLater()
{
    for (const int editId : unfinished_)
        CheckLater(editId);
}

bool NumberEdits::TakeShown()
{
    return StoreShown([this](int editId) { return !PutRight(editId); });
}

void NumberEdits::TakeShownOnCancel()
{
    StoreShown([this](int editId) {
        ShowHeld(editId);
        return true;
    });
}

bool NumberEdits::StoreShown(const std::function<bool(int editId)>& putRight)
{
    for (const auto& [id, binding] : bindings_) {
        const auto edit = EditOf(id);
        if (!edit.IsShown()) continue;
        // What leaving does for the edit with the focus: those that were left show their numbers so already.
        if (const auto number = Accepted(binding, edit.Text())) {
            Store(binding, *number);
            if (binding.Kind->FormatsOnLeaving) ShowHeld(id);
        } else if (!putRight(id)) {
            return false;
        }
    }
    return true;
}

bool NumberEdits::CancelWatch::HandleMessage(wnd::Message& message)
{
    if (message.Id == WM_KILLFOCUS && !message.Reflected && !edits_.busy_) edits_.CheckUnfinishedLater();
    return false;
}
