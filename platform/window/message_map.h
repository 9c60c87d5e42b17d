// Pairs messages with member functions:
//
//     bool Field::HandleMessage(wnd::Message& message)
//     {
//         return wnd::Dispatch(*this, message,
//                              wnd::On<WM_TIMER>(&Field::OnTimer),
//                              wnd::OnCommand(IDC_EDIT, EN_CHANGE, &Field::OnChange)) ||
//                Base::HandleMessage(message);
//     }
//
// A handler takes its message's decoded parameters, or none. What it returns is the message's answer; one
// that returns nothing answers 0. Windows' own handling takes place only if the handler calls Default.
#pragma once

#include "platform/window/message.h"

#include <windows.h>

#include <commctrl.h>

#include <climits>
#include <concepts>
#include <functional>
#include <type_traits>

namespace wnd {

// One control id, or all from the first to the last.
struct IdRange {
    constexpr IdRange(int id) : First(id), Last(id) {}
    constexpr IdRange(int first, int last) : First(first), Last(last) {}
    constexpr bool Contains(int id) const { return id >= First && id <= Last; }

    int First;
    int Last;
};

inline constexpr IdRange kAnyId{INT_MIN, INT_MAX};

namespace detail {

// A member function of the target, or a function of the parameters alone.
template <typename Handler, typename Target, typename... Arguments>
decltype(auto) InvokeHandler(Handler handler, Target& target, Arguments&&... arguments)
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return std::invoke(handler, target, std::forward<Arguments>(arguments)...);
    else
        return std::invoke(handler, std::forward<Arguments>(arguments)...);
}

template <typename Handler, typename Target, typename... Arguments>
LRESULT Answer(Handler handler, Target& target, Arguments&&... arguments)
{
    using Result = decltype(InvokeHandler(handler, target, std::forward<Arguments>(arguments)...));
    if constexpr (std::is_void_v<Result>) {
        InvokeHandler(handler, target, std::forward<Arguments>(arguments)...);
        return 0;
    } else {
        return InvokeHandler(handler, target, std::forward<Arguments>(arguments)...);
    }
}

template <UINT Id, typename Handler>
struct MessageEntry {
    Handler Function;
    bool Reflected = false;

    bool Matches(const Message& message) const { return message.Id == Id && message.Reflected == Reflected; }

    template <typename Target>
    LRESULT Call(Target& target, const Message& message) const
    {
        return decode::Parameters<Id>::Apply(
            message, [&](auto&&... parameters) { return Answer(Function, target, parameters...); });
    }
};

template <typename Handler>
struct CommandEntry {
    Handler Function;
    IdRange Ids;
    UINT Code;
    bool Reflected = false;

    bool Matches(const Message& message) const
    {
        return message.Id == WM_COMMAND && message.Reflected == Reflected &&
               Ids.Contains(LOWORD(message.WParam)) && HIWORD(message.WParam) == Code;
    }

    template <typename Target>
    LRESULT Call(Target& target, const Message& message) const
    {
        return Answer(Function, target, int{LOWORD(message.WParam)});
    }
};

template <typename Class, typename Result, typename Record>
const Record& RecordTakenBy(Result (Class::*)(const Record&));
template <typename Class, typename Result, typename Record>
Record& RecordTakenBy(Result (Class::*)(Record&));
template <typename Result, typename Record>
Record& RecordTakenBy(Result (*)(Record&));

template <typename Handler>
struct NotifyEntry {
    Handler Function;
    IdRange Ids;
    UINT Code;
    UINT WideCode = Code;

    bool Matches(const Message& message) const
    {
        if (message.Id != WM_NOTIFY || message.Reflected || message.LParam == 0) return false;
        const auto& header = decode::Record<const NMHDR>(message);
        return Ids.Contains(static_cast<int>(header.idFrom)) &&
               (header.code == Code || header.code == WideCode);
    }

    template <typename Target>
    LRESULT Call(Target& target, const Message& message) const
    {
        using Record = std::remove_reference_t<decltype(RecordTakenBy(Function))>;
        return Answer(Function, target, decode::Record<Record>(message));
    }
};

template <typename Target, typename Entry>
bool Offer(Target& target, Message& message, const Entry& entry)
{
    if (!entry.Matches(message)) return false;
    if constexpr (std::invocable<decltype(entry.Function), Target&>)
        message.Result = Answer(entry.Function, target);
    else
        message.Result = entry.Call(target, message);
    return true;
}

} // namespace detail

template <UINT Id, typename Handler>
constexpr auto On(Handler handler)
{
    return detail::MessageEntry<Id, Handler>{handler};
}

// The handler may take the control's id.
template <typename Handler>
constexpr auto OnCommand(IdRange ids, UINT code, Handler handler)
{
    return detail::CommandEntry<Handler>{handler, ids, code};
}

// A button's click or a menu's command, which share their code.
template <typename Handler>
constexpr auto OnClicked(IdRange ids, Handler handler)
{
    return OnCommand(ids, BN_CLICKED, handler);
}

// The handler may take the notification's record, by reference to const, or by plain reference for one that
// answers through it, such as custom draw.
template <typename Handler>
constexpr auto OnNotify(IdRange ids, UINT code, Handler handler)
{
    return detail::NotifyEntry<Handler>{handler, ids, code};
}

// The handler may take an NMTREEVIEWA, but must leave its texts alone: they may be wide ones.
template <typename Handler>
constexpr auto OnTreeSelection(IdRange ids, Handler handler)
{
    return detail::NotifyEntry<Handler>{handler, ids, TVN_SELCHANGEDA, TVN_SELCHANGEDW};
}

// A message about a control that the control handles itself. Its parent then does not see it, and there is
// no Default to call.
template <UINT Id, typename Handler>
constexpr auto OnReflected(Handler handler)
{
    return detail::MessageEntry<Id, Handler>{.Function = handler, .Reflected = true};
}

template <typename Handler>
constexpr auto OnReflectedCommand(UINT code, Handler handler)
{
    return detail::CommandEntry<Handler>{.Function = handler, .Ids = kAnyId, .Code = code, .Reflected = true};
}

// Calls the first entry that matches. False when none does.
template <typename Target, typename... Entries>
bool Dispatch(Target& target, Message& message, const Entries&... entries)
{
    return (detail::Offer(target, message, entries) || ...);
}

} // namespace wnd
