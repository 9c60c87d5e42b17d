// Everything that the server puts into the registry: its classes and type library, the main class's two
// component categories, and the companion, whose type library its own refers to.
#pragma once

#include "platform/com/server.h"

#include <span>

HRESULT RegisterAll(std::span<const com::ClassEntry> classes) noexcept;

// Leaves the categories themselves, which other components share. Goes on after a failure.
HRESULT UnregisterAll(std::span<const com::ClassEntry> classes) noexcept;
