#include "platform/window/controls.h"

namespace wnd {
namespace {

template <typename Number>
std::optional<Number> ReadNumber(const Edit& edit)
{
    BOOL isNumber = FALSE;
    const UINT value = GetDlgItemInt(edit.Parent().Handle(), edit.Id(), &isNumber, std::is_signed_v<Number>);
    if (!isNumber) return std::nullopt;
    return static_cast<Number>(value);
}

} // namespace

std::optional<int> Edit::Signed() const { return ReadNumber<int>(*this); }
std::optional<UINT> Edit::Unsigned() const { return ReadNumber<UINT>(*this); }

std::optional<int> Edit::NumberIn(Range range) const
{
    const auto value = Signed();
    if (!value || !range.Contains(*value) || (range.Min >= 0 && !Unsigned())) return std::nullopt;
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
