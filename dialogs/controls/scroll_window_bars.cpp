// The scroll window's bars, and its ways of scrolling.
#include "dialogs/controls/scroll_window.h"
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

constexpr UINT kDefaultWheelLines = 3;

struct KeyScroll {
    UINT Key;
    int Modifier; // a key that must be down too, or 0
    UINT Message;
    WPARAM Code;
};

// The first match counts.
constexpr KeyScroll kKeyScrolls[] = {
    {VK_TAB, VK_SHIFT, WM_HSCROLL, SB_PAGELEFT}, {VK_TAB, 0, WM_HSCROLL, SB_PAGERIGHT},
    {VK_PRIOR, 0, WM_VSCROLL, SB_PAGEUP},        {VK_NEXT, 0, WM_VSCROLL, SB_PAGEDOWN},
    {VK_HOME, VK_CONTROL, WM_VSCROLL, SB_TOP},   {VK_HOME, 0, WM_HSCROLL, SB_LEFT},
    {VK_END, VK_CONTROL, WM_VSCROLL, SB_BOTTOM}, {VK_END, 0, WM_HSCROLL, SB_RIGHT},
    {VK_LEFT, 0, WM_HSCROLL, SB_LINELEFT},       {VK_RIGHT, 0, WM_HSCROLL, SB_LINERIGHT},
    {VK_UP, 0, WM_VSCROLL, SB_LINEUP},           {VK_DOWN, 0, WM_VSCROLL, SB_LINEDOWN},
};

LONG& Along(int bar, SIZE& size) { return bar == SB_HORZ ? size.cx : size.cy; }

bool IsPageCode(BYTE code) { return code == SB_PAGEUP || code == SB_PAGEDOWN; }
bool IsLineOrPageCode(BYTE code) { return code == SB_LINEUP || code == SB_LINEDOWN || IsPageCode(code); }

int DistanceFor(BYTE code, int position, int thumb, int line, int page)
{
    switch (code) {
    case SB_LINEUP: return -line;
    case SB_LINEDOWN: return line;
    case SB_PAGEUP: return -page;
    case SB_PAGEDOWN: return page;
    case SB_THUMBTRACK: return thumb - position;
    case SB_TOP: return -position;
    case SB_BOTTOM: return INT_MAX;
    default: return 0;
    }
}

// Keeps calls of Wait an interval apart. The first does not wait.
class Pace {
public:
    explicit Pace(DWORD intervalMs) : intervalMs_(intervalMs) {}

    void Wait()
    {
        const DWORD passed = last_ ? GetTickCount() - *last_ : intervalMs_;
        if (passed < intervalMs_) Sleep(intervalMs_ - passed);
        last_ = GetTickCount();
    }

private:
    DWORD intervalMs_;
    std::optional<DWORD> last_;
};

} // namespace

void CQXScrollWnd::ScrollToDevicePos(POINT offset)
{
    if (!Handle()) return;
    const POINT before = GetScrollOffset();
    if (offset.x != before.x) SetBar(SB_HORZ, {.fMask = SIF_POS, .nPos = offset.x});
    if (offset.y != before.y) SetBar(SB_VERT, {.fMask = SIF_POS, .nPos = offset.y});
    // By what the bars accepted, and without the child windows, which may be those bars.
    if (const POINT shift = before - GetScrollOffset(); shift != POINT{})
        ScrollWindowEx(Handle(), shift.x, shift.y, nullptr, nullptr, nullptr, nullptr,
                       SW_INVALIDATE | SW_ERASE);
}

bool CQXScrollWnd::HandleScrollCode(ScrollCodes codes, int thumb, bool doScroll)
{
    if (SmoothScroll && !InsideSmoothScroll && (IsPageCode(codes.Horizontal) || IsPageCode(codes.Vertical)))
        return SmoothScrollBy(codes, thumb, doScroll);

    const POINT offset = GetScrollOffset();
    const bool scrolled =
        ScrollContentBy({DistanceFor(codes.Horizontal, offset.x, thumb, LineDev.cx, PageDev.cx),
                         DistanceFor(codes.Vertical, offset.y, thumb, LineDev.cy, PageDev.cy)},
                        doScroll);
    if (scrolled && doScroll) UpdateWindow(Handle());
    return scrolled;
}

bool CQXScrollWnd::ScrollContentBy(POINT distance, bool doScroll)
{
    const POINT possible{ScrollableBy(SB_HORZ, distance.x), ScrollableBy(SB_VERT, distance.y)};
    if (possible == POINT{}) return false;
    if (doScroll) ScrollToDevicePos(GetScrollOffset() + possible);
    return true;
}

bool CQXScrollWnd::SmoothScrollBy(ScrollCodes codes, int /*thumb*/, bool doScroll)
{
    const int bar = IsLineOrPageCode(codes.Horizontal) ? SB_HORZ : SB_VERT;
    const BYTE code = bar == SB_HORZ ? codes.Horizontal : codes.Vertical;
    if (InsideSmoothScroll || !IsLineOrPageCode(code)) return true;
    const ScopedValue inside(InsideSmoothScroll, true);

    const int amount = Along(bar, IsPageCode(code) ? PageDev : LineDev);
    const int steps = std::max(IsPageCode(code) ? StepsPerPage : StepsPerLine, 1);
    const BYTE lineCode = code == SB_LINEUP || code == SB_PAGEUP ? SB_LINEUP : SB_LINEDOWN;
    bool scrolled = false;
    Pace pace(StepDelay);
    for (int played = 0; played < steps && amount >= steps; ++played) {
        pace.Wait();
        if (!ScrollOneStep(bar, lineCode, amount / steps, doScroll)) return scrolled;
        scrolled = true;
    }
    return ScrollOneStep(bar, lineCode, amount % steps, doScroll) || scrolled;
}

bool CQXScrollWnd::ScrollOneStep(int bar, BYTE lineCode, int step, bool doScroll)
{
    if (step == 0) return false;
    const ScopedValue line(Along(bar, LineDev), step);
    return HandleScrollCode(bar == SB_HORZ ? ScrollCodes{.Horizontal = lineCode}
                                           : ScrollCodes{.Vertical = lineCode},
                            0, doScroll);
}

bool CQXScrollWnd::ScrollByWheel(int delta)
{
    // Read each time, so that a change of the setting needs no attention.
    UINT lines = kDefaultWheelLines;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);

    const int bar = CanScroll(SB_VERT) ? SB_VERT : SB_HORZ;
    const int distance = WheelDistance(delta, lines, Along(bar, LineDev), Along(bar, PageDev));
    const bool scrolled = ScrollContentBy(bar == SB_HORZ ? POINT{distance, 0} : POINT{0, distance}, true);
    if (scrolled) UpdateWindow(Handle());
    return scrolled;
}

bool CQXScrollWnd::HandleScrollKey(UINT key)
{
    const auto* const scroll = std::ranges::find_if(kKeyScrolls, [key](const KeyScroll& entry) {
        return entry.Key == key && (entry.Modifier == 0 || GetKeyState(entry.Modifier) < 0);
    });
    if (scroll == std::end(kKeyScrolls)) return false;
    Send(scroll->Message, scroll->Code);
    return true;
}

void CQXScrollWnd::RecalcScrollBars()
{
    // Showing or hiding a bar changes the client's size, which leads back here.
    if (!Handle() || InsideUpdate) return;
    const ScopedValue inside(InsideUpdate, true);

    if (RECT given{}; Parent() && Parent().Send(WM_RECALCPARENT, 0, &given) != 0)
        return LayOutBars(gdi::SizeOf(given), {});

    const SIZE client = GetClientSizeWithoutBars();
    const SIZE bars = MeasureScrollBars();
    if (client.cx > bars.cx && client.cy > bars.cy) {
        LayOutBars(client, bars);
    } else if (!gdi::IsEmpty(ClientRect())) {
        UpdateBar(SB_HORZ, false, 0);
        UpdateBar(SB_VERT, false, 0);
    }
}

void CQXScrollWnd::LayOutBars(SIZE client, SIZE bars)
{
    const ScrollBarState state = ComputeScrollBarState(TotalDev, client, bars, GetScrollOffset());
    ScrollToDevicePos(state.Offset);
    UpdateBar(SB_HORZ, state.NeedsHorizontal, client.cx - (state.NeedsVertical ? bars.cx : 0));
    UpdateBar(SB_VERT, state.NeedsVertical, client.cy - (state.NeedsHorizontal ? bars.cy : 0));
}

void CQXScrollWnd::UpdateBar(int bar, bool needed, int page)
{
    if (const auto control = GetScrollBarCtrl(bar))
        control.Enable(needed);
    else
        ShowScrollBar(Handle(), bar, needed);
    if (needed)
        SetBar(bar, {.fMask = SIF_PAGE | SIF_RANGE,
                     .nMax = Along(bar, TotalDev) - 1,
                     .nPage = static_cast<UINT>(page)});
}

SIZE CQXScrollWnd::MeasureScrollBars() const
{
    const auto measure = [this](int bar, int metric, int borderMetric) {
        if (GetScrollBarCtrl(bar)) return 0;
        return GetSystemMetrics(metric) - (Style() & WS_BORDER ? GetSystemMetrics(borderMetric) : 0);
    };
    return {measure(SB_VERT, SM_CXVSCROLL, SM_CXBORDER), measure(SB_HORZ, SM_CYHSCROLL, SM_CYBORDER)};
}

SIZE CQXScrollWnd::GetClientSizeWithoutBars() const
{
    const SIZE client = ClientSize();
    const SIZE bars = MeasureScrollBars();
    return {client.cx + (HasBar(SB_VERT) ? bars.cx : 0), client.cy + (HasBar(SB_HORZ) ? bars.cy : 0)};
}

bool CQXScrollWnd::HasBar(int bar) const
{
    return GetScrollBarCtrl(bar) || (Style() & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL));
}

bool CQXScrollWnd::CanScroll(int bar) const
{
    const auto control = GetScrollBarCtrl(bar);
    return control ? control.IsEnabled() : HasBar(bar);
}

SCROLLINFO CQXScrollWnd::ScrollInfo(int bar) const
{
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_PAGE | SIF_POS | SIF_RANGE};
    const auto control = GetScrollBarCtrl(bar);
    GetScrollInfo(control ? control.Handle() : Handle(), control ? SB_CTL : bar, &info);
    return info;
}

void CQXScrollWnd::SetBar(int bar, SCROLLINFO info)
{
    info.cbSize = sizeof info;
    const auto control = GetScrollBarCtrl(bar);
    SetScrollInfo(control ? control.Handle() : Handle(), control ? SB_CTL : bar, &info, TRUE);
}

int CQXScrollWnd::ScrollableBy(int bar, int distance) const
{
    if (!CanScroll(bar)) return 0;
    const SCROLLINFO info = ScrollInfo(bar);
    const int limit = info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
    return std::max(-info.nPos, std::min(distance, limit - info.nPos));
}
