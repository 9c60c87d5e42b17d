// The one rule for what an exception becomes where it would leave an export, an interface method or a window
// procedure.
#pragma once

#include <new>
#include <stdexcept>

// What a kind of boundary answers in place of an exception.
template <typename Answer>
struct GuardAnswers {
    Answer NoMemory;
    // Any other exception: a fault of ours, which its caller can do nothing about.
    Answer Fault;
};

// The operation's result. All that our code throws is a want of memory, as is a container's refusal to grow
// past what it can hold; anything else becomes the boundary's answer for a fault.
template <typename Answer, typename Operation>
Answer Guarded(const GuardAnswers<Answer>& answers, Operation operation) noexcept
{
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return answers.NoMemory;
    } catch (const std::length_error&) {
        return answers.NoMemory;
    } catch (...) {
        return answers.Fault;
    }
}
