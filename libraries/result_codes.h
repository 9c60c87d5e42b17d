// The status codes that every library, the engine and the dialogs answer with.
#pragma once

#include "platform/guarded.h"

inline constexpr int RESULT_SUCCESS = 1;
inline constexpr int RESULT_DIALOG_OK = 100;
inline constexpr int RESULT_DIALOG_CANCEL = 101;

inline constexpr int RESULT_NO_MEMORY = -1;
inline constexpr int RESULT_INVALID_BITMAP = -2;
inline constexpr int RESULT_FILE_UNREADABLE = -9;
inline constexpr int RESULT_FILE_NOT_FOUND = -10;
inline constexpr int RESULT_INVALID_PARAMETER = -13;
inline constexpr int RESULT_FEATURE_UNAVAILABLE = -16;
inline constexpr int RESULT_USER_ABORT = -100;
inline constexpr int RESULT_COMMON_DIALOG_FAILED = -150;
inline constexpr int RESULT_DIALOGS_NOT_READY = -152;
inline constexpr int RESULT_COLOR_NOT_READY = -153;
inline constexpr int RESULT_INVALID_STRUCT_SIZE = -789;

// What an export, an entry point or the engine answers in place of an exception.
inline constexpr GuardAnswers<int> kStatusAnswers{.NoMemory = RESULT_NO_MEMORY,
                                                  .Fault = RESULT_COMMON_DIALOG_FAILED};
