// What the opening of a dialog is measured against: the least that showing every paint effect's name takes,
// with the platform's calls alone.
#pragma once

inline constexpr const char* kBareTreesUnit = "bare trees";

// Makes a hidden tree view under a bare parent, fills it with 2,018 items and destroys both.
void FillBareTree();
