#pragma once

#include <QString>

#include <cstdio>
#include <optional>

namespace pu::admin {

// The tool's conversation over standard input and output. Reads lines in UTF-8; a secret is
// read with echo switched off when the input is a terminal.
class Terminal
{
public:
    Terminal(std::FILE* in, std::FILE* out, std::FILE* err);

    bool interactive() const; // the input is a terminal
    // Whether the input has ended (nothing more to read); waits for input that is on its way.
    bool atEnd();
    // nullopt at the end of the input.
    std::optional<QString> ask(const QString& prompt);
    std::optional<QString> askSecret(const QString& prompt);
    // A line on the output, and on the error output. Control characters other than line breaks
    // and tabs (an escape, NUL, a carriage return) are written as visible escapes (\x1b), so
    // that nothing echoed from the input can steer the terminal.
    void say(const QString& text);
    void warn(const QString& text);
    // Text shown with every control character, line breaks and tabs too, as a visible escape.
    static QString shown(const QString& text, bool keepLines = false);

private:
    std::optional<QString> readLine();
    std::FILE* m_in;
    std::FILE* m_out;
    std::FILE* m_err;
};

} // namespace pu::admin
