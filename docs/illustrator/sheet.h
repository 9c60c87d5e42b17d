// A page of equal cells, each with a caption below it.
#pragma once

#include "platform/gdi/handles.h"
#include "tests/support/canvas.h"

#include <windows.h>

#include <string>

class Sheet {
public:
    Sheet(int cells, int columns, SIZE cellSize);

    HDC Dc() const { return canvas_.Dc(); }
    // Writes the caption of the next free cell, and answers where its picture goes.
    RECT AddCell(const std::string& caption);
    void Save(const std::string& path) const { canvas_.SavePng(path); }

private:
    int columns_;
    SIZE cellSize_;
    SIZE pitch_;
    Canvas canvas_;
    int filled_ = 0;
};

gdi::Font MakeFont(int height, int weight);

// Throws for any result of the engine's but success.
void Require(int result);
