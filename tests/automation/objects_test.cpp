// The rules of COM: identity, aggregation, connection points, lifetimes and unloading.
#include "platform/com/apartment.h"
#include "tests/automation/client.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/import_hook.h"
#include "tests/support/live_objects.h"

#include <olectl.h>

namespace {

// Gives the class factory itself, so that a test can lock the server, pass an outer object or see
// the exact code of a failed creation. On failure the pointer stays empty.
com::Ptr<IClassFactory> FactoryOf(REFCLSID classId)
{
    com::Ptr<IClassFactory> factory;
    CoGetClassObject(classId, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                     reinterpret_cast<void**>(factory.put()));
    return factory;
}

TEST(Objects, KeepTheServerLoadedAndTheirMainObjectAlive)
{
    // The main object's own reference ends with this statement. The gradient alone must then keep
    // the main object's settings alive and the server loaded.
    auto gradient = Read(CreateServer(), &IVELMRasterDlgEfx::get_Gradient);
    gradient->put_Steps(12);
    EXPECT_EQ(Read(gradient, &IVELMRasterGradientEfx::get_Steps), 12);
    EXPECT_FALSE(ServerCanUnload());
    gradient.reset();
    EXPECT_TRUE(ServerCanUnload());

    // Each factory is released as soon as its statement ends, so the lock has to be counted for
    // the whole server and not in one factory.
    FactoryOf(CLSID_VELMRasterDlgEfx)->LockServer(TRUE);
    EXPECT_FALSE(ServerCanUnload());
    FactoryOf(CLSID_VELMRasterDlgEfx)->LockServer(FALSE);
    EXPECT_TRUE(ServerCanUnload());
}

TEST(Objects, HaveOneIdentityAndVouchForTheirOwnErrorsOnly)
{
    const Server server = CreateServer();
    const auto errors = server.As<ISupportErrorInfo>();
    // COM tells objects apart by their IUnknown, so two different interfaces must lead to the same
    // pointer.
    EXPECT_EQ(errors.As<IUnknown>().get(), server.As<IProvideClassInfo>().As<IUnknown>().get());
    EXPECT_FALSE(server.As<IConnectionPoint>());
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IVELMRasterDlgEfx), S_OK);
    EXPECT_EQ(errors->InterfaceSupportsErrorInfo(IID_IVELMRasterTextEfx), S_FALSE);
}

TEST(Objects, OnlyTheMainOneCanBeAggregated)
{
    const auto outer = com::Make<HelpSink>();
    com::Ptr<IUnknown> inner;
    const auto aggregate = [&](REFCLSID classId, REFIID iid) {
        return FactoryOf(classId)->CreateInstance(outer.get(), iid, reinterpret_cast<void**>(inner.put()));
    };
    EXPECT_EQ(aggregate(CLSID_VELMRasterTextEfx, IID_IUnknown), CLASS_E_NOAGGREGATION);
    // An aggregated object may be asked for nothing but IUnknown at its creation, because the
    // outer object needs the inner one's own, undelegated interface.
    EXPECT_EQ(aggregate(CLSID_VELMRasterDlgEfx, IID_IDispatch), CLASS_E_NOAGGREGATION);
    ASSERT_EQ(aggregate(CLSID_VELMRasterDlgEfx, IID_IUnknown), S_OK);
    {
        const Server server = inner.As<IVELMRasterDlgEfx>();
        EXPECT_EQ(server.As<IUnknown>().get(), outer.As<IUnknown>().get());
        // The inner object's interfaces count on the outer one: one reference is held by outer,
        // one by server, and this makes three. The Release through outer takes it back to two.
        EXPECT_EQ(server->AddRef(), 3U);
        EXPECT_EQ(outer->Release(), 2U);
    }
    // The interface obtained from the inner object went with the block above, so this drops the
    // last reference to it.
    inner.reset();
    EXPECT_TRUE(ServerCanUnload());
}

TEST(Objects, ListTheirConnectionPointAndItsSinks)
{
    const Server server = CreateServer();
    const auto container = server.As<IConnectionPointContainer>();
    const auto points = Read(container, &IConnectionPointContainer::EnumConnectionPoints);
    com::Ptr<IConnectionPoint> point;
    EXPECT_EQ(container->FindConnectionPoint(IID_IDispatch, point.put()), CONNECT_E_NOCONNECTION);
    ASSERT_EQ(points->Next(1, point.put(), nullptr), S_OK);
    // The single point has been fetched, so there is nothing left to skip.
    EXPECT_EQ(points->Skip(1), S_FALSE);
    EXPECT_EQ(Read(point, &IConnectionPoint::GetConnectionInterface), DIID__QXRasterDlgEfxEvents);
    EXPECT_EQ(Read(point, &IConnectionPoint::GetConnectionPointContainer).get(), container.get());

    DWORD cookie = 0;
    // The server does not serve the event interface itself and is refused as a sink.
    EXPECT_EQ(point->Advise(server.get(), &cookie), CONNECT_E_CANNOTCONNECT);
    const com::Ptr<HelpSink> sinks[] = {HelpSink::On(server), HelpSink::On(server), HelpSink::On(server)};
    EXPECT_EQ(point->Unadvise(sinks[1]->Cookie), S_OK);
    // A cookie is spent once it has been used to disconnect.
    EXPECT_EQ(point->Unadvise(sinks[1]->Cookie), CONNECT_E_NOCONNECTION);

    // Two of the three sinks remain. After skipping one, the clone must start from the same
    // position: asked for two, it gives only the third sink and answers S_FALSE.
    const auto connections = Read(point, &IConnectionPoint::EnumConnections);
    connections->Skip(1);
    CONNECTDATA rest[2]{};
    ULONG fetched = 0;
    EXPECT_EQ(Read(connections, &IEnumConnections::Clone)->Next(2, rest, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1U);
    EXPECT_EQ(rest[0].dwCookie, sinks[2]->Cookie);
    // Next hands over a reference with each connection, and the plain structure does not release
    // it.
    rest[0].pUnk->Release();
}

HRESULT WINAPI MakeNoFont(LPFONTDESC, REFIID, void**) { return E_OUTOFMEMORY; }

TEST(Objects, AreNotMadeWithoutTheirFont)
{
    // Taken before the hook, so that only the making of the object meets the failure.
    const auto factory = FactoryOf(CLSID_VELMRasterDlgEfx);
    const ScopedImportHook<OleCreateFontIndirect> hook("OleCreateFontIndirect", MakeNoFont);
    com::Ptr<IUnknown> object;
    EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(object.put())),
              E_OUTOFMEMORY);
    EXPECT_FALSE(object);
}

HGLOBAL WINAPI AllocateNothing(UINT, SIZE_T) { return nullptr; }

// A slot that the server did not give back would move the next free index, so comparing two
// answers shows a leak.
DWORD FirstFreeThreadSlot()
{
    const DWORD slot = TlsAlloc();
    TlsFree(slot);
    return slot;
}

void ShowAndCancel(const Server& server)
{
    server->put_Bitmap(BareImage(kRed));
    server->put_UIFlags(EFFECT_SHOW_PREVIEW | EFFECT_WAND | EFFECT_CLASS_ZOOM);
    short result = -1;
    DriveDialog([&] { return server->ShowEffectDlg(0, &result); },
                [](DialogDriver& dialog) { dialog.Click(IDCANCEL); });
    EXPECT_EQ(GetByName(server.get(), L"DialogStatus"), RESULT_DIALOG_CANCEL);
}

TEST(Server, UnloadsWithNothingLeftAndLoadsAgain)
{
    const auto round = [] {
        ShowAndCancel(CreateServer());
        // A delay of zero unloads an unused server at once. The temporary server passed above has
        // already been released.
        CoFreeUnusedLibrariesEx(0, 0);
        EXPECT_EQ(GetModuleHandleA("QXRDE14N.dll"), nullptr);
    };
    // Two rounds run before anything is counted, so that what is allocated once and then kept is
    // not taken for a leak.
    round();
    round();
    const auto before = std::tuple(LiveGdiObjects(), LiveHeapBlocks(), FirstFreeThreadSlot());
    round();
    EXPECT_EQ(std::tuple(LiveGdiObjects(), LiveHeapBlocks(), FirstFreeThreadSlot()), before);
}

TEST(Server, ReportsWantOfMemoryAndStillUnloadsCleanly)
{
    const auto round = [] {
        {
            // The reverse order of destruction takes the hook off while the factory still keeps
            // the server loaded. The braces end both before the unloading.
            const auto factory = FactoryOf(CLSID_VELMRasterDlgEfx);
            const ScopedImportHook<GlobalAlloc> hook("GlobalAlloc", AllocateNothing);
            com::Ptr<IUnknown> object;
            EXPECT_EQ(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void**>(object.put())),
                      E_OUTOFMEMORY);
        }
        CoFreeUnusedLibrariesEx(0, 0);
    };
    round();
    const int before = LiveHeapBlocks();
    round();
    EXPECT_EQ(LiveHeapBlocks(), before);
}

DWORD WINAPI FailInOwnApartment(void*)
{
    // Declared before the server, so the server is released while the apartment is still open.
    const com::ScopedApartment apartment;
    const Server server = CreateServer();
    server->put_UIFlags(EFFECT_SHOW_PREVIEW);
    short result = 0;
    server->ShowEffectDlg(0, &result);
    return result;
}

TEST(Server, ServesAnotherApartmentWhileADialogIsOpen)
{
    const Server server = CreateServer();
    server->put_UIFlags(GRADIENT_CLASS_LINEAR);
    short result = -1;
    DriveDialog([&] { return server->ShowGradientDlg(0, &result); },
                [](DialogDriver& dialog) {
                    const UniqueHandle<HANDLE, CloseHandle> thread(
                        CreateThread(nullptr, 0, FailInOwnApartment, nullptr, 0, nullptr));
                    DWORD outcome = STILL_ACTIVE;
                    dialog.WaitUntil(
                        [&] { return GetExitCodeThread(thread.get(), &outcome) && outcome != STILL_ACTIVE; });
                    EXPECT_EQ(outcome, 20002U);
                    // Error information belongs to a thread, so the other thread's failure must
                    // leave nothing here.
                    EXPECT_EQ(TakeError(), "");
                    dialog.Click(IDOK);
                });
    EXPECT_EQ(result, 0);
}

} // namespace
