// Sheets of everything that the painters draw.
#pragma once

#include <string>

void DrawGradientSheet(const std::string& path);
void DrawShapeSheet(const std::string& path);
void DrawShapeLayerSheet(const std::string& path);
void DrawTextSheet(const std::string& path);
