// The ranges of style numbers that the dispatcher treats apart, or that one function plays as a whole.
#pragma once

struct StyleRange {
    int First;
    int Last = First;

    constexpr bool Contains(int style) const { return style >= First && style <= Last; }
};

inline constexpr int kPlainCopyStyle = 1000;
inline constexpr StyleRange kNoneStyles{1000, 1001};
inline constexpr StyleRange kWipeStyles{2000, 2554};
// The straight wipes, the only styles that draw a wand.
inline constexpr StyleRange kWandWipeStyles{2000, 2003};
// Those for which the dialogs offer the wand's controls: the straight wipes and four more.
inline constexpr int kWandOfferedStyles[] = {2000, 2001, 2002, 2003, 2060, 2111, 2218, 2293};
inline constexpr StyleRange kRectangleWipeStyles{3000, 3005};
inline constexpr StyleRange kCircleWipeStyles{4000, 4029};
inline constexpr StyleRange kPushStyles{5000, 5263};
inline constexpr StyleRange kSlideStyles{6000, 6525};
inline constexpr StyleRange kRollStyles{7000, 7263};
inline constexpr StyleRange kRotateStyles{8000, 8259};
inline constexpr StyleRange kZoomStyles{9000, 9001};
inline constexpr StyleRange kDripStyles{10000, 10003};
inline constexpr StyleRange kBlindStyles{11000, 11006};
inline constexpr StyleRange kRandomStyles{12000, 12009};
inline constexpr StyleRange kCheckStyles{13000, 13007};
inline constexpr StyleRange kBlockStyles{14000, 14007};
inline constexpr StyleRange kCircleStyles{15000, 15035};
inline constexpr StyleRange kEllipseStyles{16000, 16035};
// A number in the gaps of this range is refused, where any other unknown number plays the plain copy.
inline constexpr StyleRange kCircleAndEllipseStyles{15000, 16999};
inline constexpr StyleRange kSpiralAwayStyles{17000, 17001};
inline constexpr StyleRange kWaveStyles{18000, 18003};
inline constexpr StyleRange kCornerPeelStyles{19000, 19275};
inline constexpr StyleRange kFoldBackStyles{20000, 20004};
inline constexpr StyleRange kSwapStyles{21000, 21003};
inline constexpr StyleRange kPageTurnStyles{22000, 22001};
inline constexpr StyleRange kCrossFadeStyles{24000, 24002};
