/*
 * Checks what the server's registration writes under HKEY_CLASSES_ROOT, what unregistering
 * removes, which functions the server exports and where its DLLs load. The registry tests read
 * through ValueAt and SubkeysOf, which turn a failure into a plain value, so a missing key shows
 * up as a failed comparison. They expect a registered server at the start, and the test that
 * unregisters it registers it again at the end. The other tests load DLLs into the test process
 * and read their headers.
 */
#include "platform/ansi_text.h"
#include "platform/library.h"
#include "tests/automation/client.h"

#include <comcat.h>
#include <objsafe.h>

#include <fstream>
#include <set>
#include <span>

namespace {

using testing::IsEmpty;

std::string TextOf(REFGUID guid)
{
    wchar_t text[39]{};
    StringFromGUID2(guid, text, std::size(text));
    return Narrowed(text);
}

// Without a name it reads the key's default value. An absent key, a value that is not a string and
// one too long for the buffer all give "(missing)", which matches none of the values or name
// fragments looked for below.
std::string ValueAt(const std::string& key, const char* name = nullptr)
{
    char value[MAX_PATH]{};
    DWORD size = sizeof value;
    const LSTATUS status =
        RegGetValueA(HKEY_CLASSES_ROOT, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size);
    return status == ERROR_SUCCESS ? value : "(missing)";
}

std::set<std::string> SubkeysOf(const std::string& path)
{
    HKEY opened = nullptr;
    // A failed open leaves the handle null, so the loop does not start and the set is empty. A
    // caller cannot tell a missing key from one without subkeys.
    RegOpenKeyExA(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ, &opened);
    const UniqueHandle<HKEY, RegCloseKey> key(opened);
    std::set<std::string> names;
    char name[MAX_PATH];
    for (DWORD index = 0; key && RegEnumKeyA(opened, index, name, sizeof name) == ERROR_SUCCESS; ++index)
        names.insert(name);
    return names;
}

TEST(Registration, NamesEachClassAndLeadsToIt)
{
    // The registered names and the identifiers differ in places, as in VELMRasterShapeEffectEfx
    // and CLSID_VELMRasterShapeEfx, so neither can be derived from the other.
    const struct {
        std::string Name;
        const CLSID& Class;
        const IID& Interface;
    } classes[] = {
        {"VELMRasterDlgEfx", CLSID_VELMRasterDlgEfx, IID_IVELMRasterDlgEfx},
        {"VELMRasterShapeEffectEfx", CLSID_VELMRasterShapeEfx, IID_IVELMRasterShapeEfx},
        {"VELMRasterGradientEffectEfx", CLSID_VELMRasterGradientEfx, IID_IVELMRasterGradientEfx},
        {"VELMRasterEffectEfx", CLSID_VELMRasterEffectEfx, IID_IVELMRasterEffectEfx},
        {"VELMRasterTransitionEffectEfx", CLSID_VELMRasterTransitionEfx, IID_IVELMRasterTransitionEfx},
        {"VELMRasterTextEffectEfx", CLSID_VELMRasterTextEfx, IID_IVELMRasterTextEfx},
    };
    for (const auto& [name, classId, iid] : classes) {
        SCOPED_TRACE(name);
        const bool isMain = classId == CLSID_VELMRasterDlgEfx;
        // The name stands on both sides of the dot: VELMRasterDlgEfx gives
        // VELMRasterDlgEfx.VELMRasterDlgEfx, and the versioned name adds .140.
        const std::string anyVersion = std::string(name).append(".").append(name);
        const std::string key = "CLSID\\" + TextOf(classId);
        const std::string description = isMain ? "VELM Raster Dialog Effects Object (14.0)" : name + " Class";
        const std::pair<std::string, std::string> values[] = {
            {anyVersion, description},
            {anyVersion + "\\CLSID", TextOf(classId)},
            {anyVersion + "\\CurVer", anyVersion + ".140"},
            {anyVersion + ".140", description},
            {anyVersion + ".140\\CLSID", TextOf(classId)},
            {key, description},
            {key + "\\ProgID", anyVersion + ".140"},
            {key + "\\VersionIndependentProgID", anyVersion},
            {key + "\\InprocServer32", ServerPath()},
        };
        for (const auto& [path, value] : values)
            EXPECT_EQ(ValueAt(path), value) << path;
        EXPECT_EQ(ValueAt(key + "\\InprocServer32", "ThreadingModel"), "Apartment");
        EXPECT_TRUE(SubkeysOf(key).contains("Programmable"));
        const std::set<std::string> safe = {TextOf(CATID_SafeForScripting),
                                            TextOf(CATID_SafeForInitializing)};
        // For the other classes the expected set is empty, which also holds when the key does not
        // exist at all.
        EXPECT_EQ(SubkeysOf(key + "\\Implemented Categories"), isMain ? safe : std::set<std::string>{});

        com::Ptr<IUnknown> object;
        EXPECT_EQ(CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, iid,
                                   reinterpret_cast<void**>(object.put())),
                  S_OK);
    }
    EXPECT_EQ(ValueAt("Component Categories\\" + TextOf(CATID_SafeForScripting), "409"),
              "Controls safely scriptable!");
}

TEST(Registration, UnregisteringLeavesOnlyTheCategories)
{
    // Runs before and after unregistering: the count proves first that the search finds the keys,
    // so that an empty list afterwards means that they are gone.
    const auto ourKeys = [] {
        std::vector<std::string> keys;
        const auto isOurs = [](const std::string& text) {
            return text.find("VELM") != text.npos || text.find("QXR") != text.npos ||
                   text.find("KernelDialog") != text.npos;
        };
        for (const std::string folder : {"", "CLSID\\", "Interface\\", "TypeLib\\"}) {
            for (const std::string& name : SubkeysOf(folder)) {
                const std::string key = folder + name;
                // Names at the root speak for themselves, but the other folders name their keys by
                // GUID. Classes and interfaces are known there by their default value, a type
                // library by that of its version subkey 1.0.
                if (isOurs(name) || isOurs(ValueAt(key)) || isOurs(ValueAt(key + "\\1.0")))
                    keys.push_back(key);
            }
        }
        return keys;
    };
    // Seven classes with three keys each, eight interfaces and two type libraries.
    EXPECT_EQ(ourKeys().size(), 7U * 3 + 8 + 2);

    ASSERT_EQ(RunRegsvr32("/u"), 0U);
    EXPECT_THAT(ourKeys(), IsEmpty());
    EXPECT_FALSE(SubkeysOf("TypeLib").contains(TextOf(LIBID_QXRASTERDLGEFXLib)));
    EXPECT_TRUE(SubkeysOf("Component Categories").contains(TextOf(CATID_SafeForInitializing)));
    // As the host's documents say: there is no type library to unregister the second time.
    {
        // The exit code of regsvr32 does not tell which HRESULT the server returned, so this one
        // comes from a direct call.
        const Library server(LoadLibraryA(ServerPath().c_str()));
        EXPECT_EQ(FunctionIn<HRESULT(WINAPI*)()>(server, "DllUnregisterServer")(), E_INVALIDARG);
    }
    EXPECT_EQ(RunRegsvr32("/u"), 5U);
    // Registering twice shows that existing keys do not get in the way, and leaves the server
    // registered for the tests that need it.
    ASSERT_EQ(RunRegsvr32(""), 0U);
    ASSERT_EQ(RunRegsvr32(""), 0U);
}

TEST(Exports, AreExactlyTheFive)
{
    const Library server(LoadLibraryA(ServerPath().c_str()));
    // A module handle is the address at which the image is mapped, so the relative addresses in
    // its headers are offsets from base.
    const auto* const base = reinterpret_cast<const char*>(server.get());
    const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const auto* const exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(
        base + headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT].VirtualAddress);
    std::vector<std::string> names;
    for (const DWORD name : std::span(reinterpret_cast<const DWORD*>(base + exports->AddressOfNames),
                                      exports->NumberOfFunctions))
        names.emplace_back(base + name);
    EXPECT_THAT(names, testing::ElementsAre("DllCanUnloadNow", "DllGetClassObject", "DllRegisterServer",
                                            "DllUnregisterServer", "HelpEventCallback"));

    // Without an object there is nobody to tell.
    FunctionIn<void(WINAPI*)(UINT, int, void*)>(server, "HelpEventCallback")(8, -1, nullptr);
}

// Where the file asks to be loaded, read from the file itself: the loader may write the place that it gave
// into the image's headers.
ULONG_PTR ImageBaseOnDisk(HMODULE module)
{
    char path[MAX_PATH]{};
    GetModuleFileNameA(module, path, sizeof path);
    std::ifstream file(path, std::ios::binary);
    IMAGE_DOS_HEADER dos{};
    file.read(reinterpret_cast<char*>(&dos), sizeof dos);
    IMAGE_NT_HEADERS headers{};
    file.seekg(dos.e_lfanew).read(reinterpret_cast<char*>(&headers), sizeof headers);
    // A failed open, seek or read leaves the stream failed, so one check covers them all. The 0
    // then equals no loaded module's address.
    return file ? headers.OptionalHeader.ImageBase : 0;
}

// A DLL whose place is taken is relocated, page by page, at every load. USER32 and SHLWAPI, which a host has
// loaded before, once held the places of two of ours.
TEST(Loading, PutsEachOfOurDllsWhereItAsksInAHost)
{
    // Held until the test ends, so that its address range stays taken while our DLLs load.
    const Library shellHelpers(LoadLibraryA("shlwapi.dll"));
    ASSERT_TRUE(shellHelpers);
    const std::string server = ServerPath();
    // Keeps the last separator, so that a file name can follow directly. Without a separator, npos
    // + 1 wraps to 0 and the folder is empty.
    const std::string folder = server.substr(0, server.find_last_of("\\/") + 1);
    for (const char* name : {"QXRDE14N.dll", "QXR14N.dll", "QXRIO14N.dll", "QXRPR14N.dll", "QXRDK14N.dll",
                             "QXRDF14N.dll", "QXRasterKrnDlgn.dll"}) {
        const Library library(LoadLibraryA((folder + name).c_str()));
        // A null handle must not get further, since GetModuleFileNameA takes null for the running
        // program.
        ASSERT_TRUE(library) << name;
        EXPECT_EQ(reinterpret_cast<ULONG_PTR>(library.get()), ImageBaseOnDisk(library.get())) << name;
    }
}

} // namespace
