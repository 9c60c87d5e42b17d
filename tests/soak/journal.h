// Remembers what the soak did last, and tells it with the seed when something fails, crashes or hangs.
#pragma once

#include <string>

namespace journal {

// From here on a crash is reported, and so is a minute without a new entry. Both end the process.
void Open(unsigned seed);
unsigned Seed();

// What the entries that follow belong to.
void BeginRound(std::string heading);
void Note(std::string entry);

[[noreturn]] void Fail(const std::string& reason);

} // namespace journal
