// A colour model whose picture is flat, so that one mark shows two components.
#pragma once

#include "dialogs/color_picker/models/color_model.h"

#include <windows.h>

class CQXFlatModel : public CQXColorModel {
protected:
    using CQXColorModel::CQXColorModel;

    virtual POINT MarkerCentre() const = 0;
    // Each takes what the user chose into the colour, and brings the pictures up to date.
    virtual Repaint TakePoint(POINT point) = 0;
    virtual Repaint TakeBarValue(int value) = 0;

    void PressPicture(POINT point) override { DragPicture(point); }
    void DragPicture(POINT point) final;

private:
    void DragBar(int value) final;
    Part HitTestMarkers(POINT point) final;
    void DrawPictureMarks(HDC dc) const final { DrawOutline(dc, MarkerRect()); }

    RECT MarkerRect() const { return MarkerAround(Layout, MarkerCentre()); }
};
