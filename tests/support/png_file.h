// Writes pictures for people to look at.
#pragma once

#include <windows.h>

#include <span>
#include <string>

// The pixels run row by row from the top. Throws when the file cannot be written.
void WritePngFile(const std::string& path, SIZE size, std::span<const COLORREF> pixels);
