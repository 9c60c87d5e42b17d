/*
 * Runs registrar scripts against the real registry of the current user, under one test key, and
 * reads the outcome back. Plant puts keys there beforehand, ValueAt looks at them afterwards, and
 * the fixture deletes the whole test key after each test.
 */
#include "platform/com/registrar.h"

#include <gtest/gtest.h>

namespace {

using com::ScriptAction;

// Keys marked NoRemove outlive unregistering; the one marked ForceRemove is deleted before it is
// written, along with what lies beneath it.
constexpr wchar_t kScript[] =
    L"HKCU { NoRemove Software { NoRemove RegistrarTest {"
    L"  ForceRemove 'Made %Name%' = s '%Path%' { val Model = s 'Apartment' Inner } } } }";
// Read as script, this would end the value early and add a key.
const com::Replacement kReplacements[] = {{L"Name", L"here"},
                                          {L"Path", L"C:\\it's 100% } Stray { \u03A9.dll"}};

// A null name reads the key's default value. Failures of other kinds are also reported as missing.
std::wstring ValueAt(const std::wstring& key, const wchar_t* name = nullptr)
{
    wchar_t value[MAX_PATH]{};
    DWORD size = sizeof value;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, (L"Software\\RegistrarTest\\" + key).c_str(), name,
                                        RRF_RT_REG_SZ, nullptr, value, &size);
    return status == ERROR_SUCCESS ? value : L"(missing)";
}

void Plant(const std::wstring& key)
{
    RegSetValueW(HKEY_CURRENT_USER, (L"Software\\RegistrarTest\\" + key).c_str(), REG_SZ, L"planted", 0);
}

class Registrar : public testing::Test {
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\RegistrarTest"); }
};

TEST_F(Registrar, WritesItsKeysAfreshAndRemovesOnlyThose)
{
    Plant(L"Made here\\Stale");
    Plant(L"Neighbour");
    ASSERT_EQ(com::RunRegistrarScript(kScript, kReplacements, ScriptAction::Register), S_OK);
    // The quote, percent sign and brace must arrive unchanged, as text and not as script.
    EXPECT_EQ(ValueAt(L"Made here"), kReplacements[1].Text);
    EXPECT_EQ(ValueAt(L"Made here", L"Model"), L"Apartment");
    EXPECT_EQ(ValueAt(L"Made here\\Stale"), L"(missing)");

    // The second time there is nothing left to remove, and that still counts as success.
    for (int time = 0; time < 2; ++time)
        EXPECT_EQ(com::RunRegistrarScript(kScript, kReplacements, ScriptAction::Unregister), S_OK);
    EXPECT_EQ(ValueAt(L"Made here"), L"(missing)");
    EXPECT_EQ(ValueAt(L"Neighbour"), L"planted");
}

TEST_F(Registrar, ChangesNothingForAScriptWithAMistake)
{
    // The script opens three braces, so the first two endings close one too few and one too many.
    // The entry A stands before the mistake: a run that wrote while it read would leave it behind.
    for (const wchar_t* ending :
         {L"} }", L"} } } }", L"B = d 1 } } }", L"%Unknown% } } }", L"'B } } }", L"'' } } }"}) {
        const auto script = L"HKCU { NoRemove Software { RegistrarTest { A = s 'a' " + std::wstring(ending);
        EXPECT_EQ(com::RunRegistrarScript(script, kReplacements, ScriptAction::Register), E_INVALIDARG)
            << ending;
        EXPECT_EQ(ValueAt(L"A"), L"(missing)");
    }
}

} // namespace
