// The ranges of style numbers that the dispatcher treats apart, or that one function plays as a whole.
#pragma once

struct StyleRange {
    int First;
    int Last = First;

    constexpr bool Contains(int style) const { return style >= First && style <= Last; }
};

inline constexpr int kPlainCopyStyle = 1000;
inline constexpr StyleRange kPushStyles{5000, 5263};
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
