#include "platform/window/controls.h"

#include <charconv>

namespace wnd {

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view kSpaces = " \t";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

std::optional<int> ReadWholeNumber(std::string_view text)
{
    text = Trimmed(text);
    // from_chars takes a minus sign but no plus sign, as the user is expected to type.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool IsUnfinishedNumber(std::string_view text)
{
    text = Trimmed(text);
    return text.empty() || text == "-";
}

std::optional<int> Edit::NumberIn(Range range) const
{
    const auto value = Number();
    if (!value || !range.Contains(*value)) return std::nullopt;
    return value;
}

Range Edit::Selection() const
{
    Range selection{};
    Send(EM_GETSEL, &selection.Min, &selection.Max);
    return selection;
}

int ComboBox::Add(const std::string& text, LPARAM data) const
{
    const int index = Send(CB_ADDSTRING, 0, text.c_str());
    if (index >= 0) SetData(index, data);
    return index;
}

bool ComboBox::SelectData(LPARAM data) const
{
    for (int index = 0; index < Count(); ++index) {
        if (Data(index) != data) continue;
        Select(index);
        return true;
    }
    return false;
}

HTREEITEM TreeView::Insert(HTREEITEM parent, const std::string& text, LPARAM data) const
{
    TVINSERTSTRUCTA insertion{.hParent = parent, .hInsertAfter = TVI_LAST};
    insertion.item = {
        .mask = TVIF_TEXT | TVIF_PARAM, .pszText = const_cast<char*>(text.c_str()), .lParam = data};
    return reinterpret_cast<HTREEITEM>(Send(TVM_INSERTITEMA, 0, &insertion));
}

LPARAM TreeView::Data(HTREEITEM item) const
{
    TVITEMA query{.mask = TVIF_PARAM, .hItem = item};
    Send(TVM_GETITEMA, 0, &query);
    return query.lParam;
}

} // namespace wnd
