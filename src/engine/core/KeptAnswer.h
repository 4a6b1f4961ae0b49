// The answer to a question asked afresh each frame, such as where a widget should lie among what must stay clear, kept
// while the question stays the same. The question holds all that the answer is found from, and is written in full
// before each asking, in place, so that once its lists have grown asking again allocates nothing.
#pragma once

#include <functional>
#include <optional>
#include <utility>

namespace engine {

template <class Question, class Answer>
class KeptAnswer {
public:
    // This time's question, holding the last one but one until it is written anew.
    Question& question() { return _asked; }

    // What `find` gives for the question, found again only when the question differs from the one last answered.
    template <class Find>
    const Answer& Get(Find&& find) {
        if (!_answer || !(_asked == _answered)) {
            _answer = std::invoke(std::forward<Find>(find), std::as_const(_asked));
            std::swap(_asked, _answered);
        }
        return *_answer;
    }

private:
    Question _asked{}, _answered{};
    std::optional<Answer> _answer;
};

}  // namespace engine
