/*
 * Implements the scripted user's questions and inputs: each call logs its text in questions and
 * takes the next scripted reply, falling back to a refusal when the script is empty.
 */
#include "RecordingUserInterface.h"

namespace ardulen::test {

namespace {
template <class Q>
auto takeFront(Q& q, typename Q::value_type fallback) {
    if (q.empty())
        return fallback;
    auto v = q.front();
    q.pop_front();
    return v;
}
} // namespace

Answer RecordingUserInterface::askYesNo(const QString& text) {
    questions << text;
    return takeFront(answers, Answer::No);
}

Answer RecordingUserInterface::askOkCancel(const QString& text) {
    questions << text;
    return takeFront(answers, Answer::Cancel);
}

std::optional<QString> RecordingUserInterface::inputBox(const QString& caption,
                                                        const QString& prompt, const QString&) {
    // Caption and prompt are logged joined by '|', and the initial text is ignored. inputBox and
    // both file choosers draw from the same inputs queue, so a script must list their answers in
    // call order.
    questions << caption + QLatin1Char('|') + prompt;
    return takeFront(inputs, std::nullopt);
}

std::optional<QString> RecordingUserInterface::chooseOpenFile(const QString& title, const QString&,
                                                              const QString&) {
    questions << title;
    return takeFront(inputs, std::nullopt);
}

std::optional<QString> RecordingUserInterface::chooseSaveFile(const QString& title, const QString&,
                                                              const QString&) {
    questions << title;
    return takeFront(inputs, std::nullopt);
}

} // namespace ardulen::test
