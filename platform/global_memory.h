// Blocks of global memory, the kind whose handle can be passed to another component as a number.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <new>
#include <type_traits>

using GlobalMemory = UniqueHandle<HGLOBAL, GlobalFree>;

// One record in a movable block that stays locked.
template <typename Record>
requires std::is_trivially_destructible_v<Record>
class GlobalRecord {
public:
    // Zero-filled. Throws std::bad_alloc.
    GlobalRecord() : GlobalRecord(GlobalMemory(GlobalAlloc(GHND, sizeof(Record)))) {}

    // Takes over a block that holds such a record.
    explicit GlobalRecord(GlobalMemory memory) : memory_(std::move(memory))
    {
        if (!memory_) throw std::bad_alloc();
        record_ = static_cast<Record*>(GlobalLock(memory_.get()));
    }

    HGLOBAL Handle() const { return memory_.get(); }
    Record* get() const { return record_; }
    Record* operator->() const { return record_; }
    Record& operator*() const { return *record_; }

private:
    GlobalMemory memory_;
    Record* record_ = nullptr;
};
