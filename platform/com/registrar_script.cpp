#include "platform/com/registrar_script.h"

#include <algorithm>
#include <stdexcept>

namespace com {
namespace {

constexpr std::wstring_view kSpace = L" \t\r\n";
constexpr wchar_t kQuote = L'\'';

void Expect(bool condition)
{
    if (!condition) throw std::invalid_argument("registrar script");
}

class Parser {
public:
    Parser(std::wstring_view script, std::span<const Replacement> replacements)
        : rest_(script), replacements_(replacements)
    {
    }

    ScriptKey Script()
    {
        ScriptKey root = Key();
        Expect(Peek().empty());
        return root;
    }

private:
    ScriptKey Key()
    {
        ScriptKey key;
        if (Take(L"ForceRemove"))
            key.Removal = KeyRemoval::Forced;
        else if (Take(L"NoRemove"))
            key.Removal = KeyRemoval::Never;
        key.Name = Text();
        // Without a name it would be its parent that is removed.
        Expect(!key.Name.empty());
        if (Peek() == L"=") key.Values.emplace_back(L"", Value());
        if (!Take(L"{")) return key;

        while (!Take(L"}")) {
            if (Take(L"val")) {
                std::wstring name = Text();
                key.Values.emplace_back(std::move(name), Value());
            } else {
                key.Subkeys.push_back(Key());
            }
        }
        return key;
    }

    std::wstring Value()
    {
        Expect(Take(L"=") && Take(L"s"));
        return Text();
    }

    std::wstring Text()
    {
        const std::wstring_view token = Peek();
        Expect(!token.empty() && Take(token));
        return Replaced(token.front() == kQuote ? token.substr(1, token.size() - 2) : token);
    }

    std::wstring Replaced(std::wstring_view text) const
    {
        const std::size_t open = text.find(L'%');
        if (open == text.npos) return std::wstring(text);
        const std::size_t close = text.find(L'%', open + 1);
        Expect(close != text.npos);
        const auto replacement =
            std::ranges::find(replacements_, text.substr(open + 1, close - open - 1), &Replacement::Key);
        Expect(replacement != replacements_.end());
        return std::wstring(text.substr(0, open)) + replacement->Text + Replaced(text.substr(close + 1));
    }

    // A token is a quoted text with its quotes, or what stands between spaces. Empty at the end.
    std::wstring_view Peek()
    {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpace), rest_.size()));
        if (!rest_.starts_with(kQuote)) return rest_.substr(0, rest_.find_first_of(kSpace));
        const std::size_t close = rest_.find(kQuote, 1);
        Expect(close != rest_.npos);
        return rest_.substr(0, close + 1);
    }

    bool Take(std::wstring_view token)
    {
        if (Peek() != token) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    std::wstring_view rest_;
    std::span<const Replacement> replacements_;
};

} // namespace

std::optional<ScriptKey> ParseRegistrarScript(std::wstring_view script,
                                              std::span<const Replacement> replacements)
try {
    return Parser(script, replacements).Script();
} catch (const std::invalid_argument&) {
    return std::nullopt;
}

} // namespace com
