// The names under which the six classes are registered. An error names its class by the program identifier.
#pragma once

#include "platform/com/server.h"

inline constexpr com::ClassNames kMainClass{"VELMRasterDlgEfx.VELMRasterDlgEfx.140",
                                            "VELMRasterDlgEfx.VELMRasterDlgEfx",
                                            "VELM Raster Dialog Effects Object (14.0)"};

inline constexpr com::ClassNames kShapeClass{"VELMRasterShapeEffectEfx.VELMRasterShapeEffectEfx.140",
                                             "VELMRasterShapeEffectEfx.VELMRasterShapeEffectEfx",
                                             "VELMRasterShapeEffectEfx Class"};

inline constexpr com::ClassNames kGradientClass{"VELMRasterGradientEffectEfx.VELMRasterGradientEffectEfx.140",
                                                "VELMRasterGradientEffectEfx.VELMRasterGradientEffectEfx",
                                                "VELMRasterGradientEffectEfx Class"};

inline constexpr com::ClassNames kEffectClass{"VELMRasterEffectEfx.VELMRasterEffectEfx.140",
                                              "VELMRasterEffectEfx.VELMRasterEffectEfx",
                                              "VELMRasterEffectEfx Class"};

inline constexpr com::ClassNames kTransitionClass{
    "VELMRasterTransitionEffectEfx.VELMRasterTransitionEffectEfx.140",
    "VELMRasterTransitionEffectEfx.VELMRasterTransitionEffectEfx", "VELMRasterTransitionEffectEfx Class"};

inline constexpr com::ClassNames kTextClass{"VELMRasterTextEffectEfx.VELMRasterTextEffectEfx.140",
                                            "VELMRasterTextEffectEfx.VELMRasterTextEffectEfx",
                                            "VELMRasterTextEffectEfx Class"};
