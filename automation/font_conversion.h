// Between the font object that hosts see and the GDI font that the Text dialog works on.
#pragma once

#include "platform/com/ptr.h"
#include "platform/gdi/handles.h"

#include <windows.h>

#include <ocidl.h>

// Times New Roman at 12 points.
HRESULT MakeDefaultFontObject(com::Ptr<IFontDisp>& font);

// Each is empty when the font cannot be made.
gdi::Font GdiFontLike(const com::Ptr<IFontDisp>& font);
com::Ptr<IFontDisp> FontObjectLike(HFONT font);
