// A colour model that shows its space as a cube, and the colour as a box with a handle on each axis.
#pragma once

#include "dialogs/color_picker/models/color_model.h"
#include "dialogs/color_picker/models/cube_drag.h"
#include "dialogs/color_picker/models/cube_geometry.h"
#include "dialogs/color_picker/models/model_pictures.h"

#include <windows.h>

struct CubeSpace {
    CubeComponents Maxima;
    CubeColors ColorAt;
    bool IsOffered; // by the dialog kit; if not, the cube is not rendered
};

class CQXColorCube : public CQXColorModel {
protected:
    CQXColorCube(int width, int height, const Description& description, const CubeSpace& space,
                 const CQXBitmap* prepared);

    virtual CubeComponents Components() const = 0;
    // A handle was dragged, and the components differ from the colour's.
    virtual void TakeComponents(const CubeComponents& components) = 0;

    void PaintParts(HDC dc) override;

    const CubeColors ColorAt;

private:
    void PressPicture(POINT point) final;
    void DragPicture(POINT point) final;
    Part HitTestMarkers(POINT point) final;
    void DrawPictureMarks(HDC dc) const final;

    void DrawAxes(HDC dc) const;
    PerAxis<RECT> HandleRects(const CubeBox& box) const;

    const CubeGeometry cube_;
    CubeDrag DragState;
};
