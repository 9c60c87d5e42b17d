// What a careless host gives the server: values that are mostly plausible, and now and then extreme.
#pragma once

#include "tests/soak/dialog_kinds.h"
#include "tests/soak/dice.h"

#include <string>

// Sets the flags and the dialog's properties, and describes them.
std::string PutRandomSettings(const Server& server, const DialogKind& kind, Dice& dice);

// Gives the record an image of any depth, orientation and proportions, and describes it.
std::string MakeRandomImage(KernelBitmap* bitmap, Dice& dice);
