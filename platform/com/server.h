// An in-process server as a table of classes: their class objects and their registration.
#pragma once

#include "platform/com/object.h"

#include <windows.h>

#include <span>

namespace com {

// `outer` is NULL, or `iid` is that of IUnknown.
using Creator = HRESULT (*)(IUnknown* outer, REFIID iid, void** object);

struct ClassNames {
    const char* ProgId;
    const char* VersionIndependentProgId;
    const char* Description;
};

struct ClassEntry {
    const CLSID& Id;
    Creator Create;
    int ScriptId; // a "REGISTRY" resource of the module
    ClassNames Names;
};

// A class may have a FinalConstruct for the part of its making that can fail with an HRESULT.
template <typename Class>
HRESULT CreateAggregatable(IUnknown* outer, REFIID iid, void** object)
{
    auto* const created = new Class;
    const Ptr<IUnknown> inner(created->Inner());
    if (outer) created->JoinAggregate(outer);
    if constexpr (requires { created->FinalConstruct(); }) {
        if (const HRESULT result = created->FinalConstruct(); FAILED(result)) return result;
    }
    return inner->QueryInterface(iid, object);
}

template <typename Class>
HRESULT CreateAlone(IUnknown* outer, REFIID iid, void** object)
{
    return outer ? CLASS_E_NOAGGREGATION : CreateAggregatable<Class>(nullptr, iid, object);
}

HRESULT GetClassObject(std::span<const ClassEntry> classes, REFCLSID classId, REFIID iid,
                       void** object) noexcept;

// The classes' scripts may use the keys MODULE, VER_OBJECT_UID, VER_OBJECT_ID, VER_OBJECT_ID_VI,
// VER_OBJECT_NAME and VER_LIB_UID. Each function covers the module's type library too. Registering stops
// at the first failure; unregistering goes on, and answers it at the end.
HRESULT RegisterServer(std::span<const ClassEntry> classes) noexcept;
HRESULT UnregisterServer(std::span<const ClassEntry> classes) noexcept;

constexpr HRESULT FirstFailure(HRESULT first, HRESULT second) { return FAILED(first) ? first : second; }

} // namespace com
