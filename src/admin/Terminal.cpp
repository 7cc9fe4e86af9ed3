/*
 * Prompts, reads lines and prints messages over three C streams. Questions write their prompt,
 * flush it and take one line through readLine; a secret does the same under an EchoOff guard,
 * which lives just as long as that read. Messages pass through shown before they are written,
 * while prompts go out as given.
 */
#include "Terminal.h"

#include <QByteArray>

#include <termios.h>
#include <unistd.h>

namespace pu::admin {

namespace {
// Switches echo off for its lifetime, and back on however the read ends.
class EchoOff
{
public:
    // If the settings cannot be read or changed, m_active stays false and the destructor leaves
    // the terminal alone, so the zeroed m_saved is never written to it.
    explicit EchoOff(int fd) : m_fd(fd)
    {
        if (::tcgetattr(m_fd, &m_saved) != 0)
            return;
        termios quiet = m_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // With ECHO off, ECHONL still echoes the Enter key, so what is printed next starts on a
        // new line.
        quiet.c_lflag |= ECHONL;
        // TCSAFLUSH also drops input typed but not yet read, so keys pressed before the prompt do
        // not become part of the secret.
        m_active = ::tcsetattr(m_fd, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (m_active)
            ::tcsetattr(m_fd, TCSAFLUSH, &m_saved);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    int m_fd;
    termios m_saved{};
    bool m_active = false;
};
} // namespace

Terminal::Terminal(std::FILE* in, std::FILE* out, std::FILE* err) : m_in(in), m_out(out), m_err(err) { }

bool Terminal::interactive() const { return ::isatty(::fileno(m_in)) == 1; }

bool Terminal::atEnd()
{
    const int c = std::fgetc(m_in);
    // Peeks by reading one character, which blocks until input or its end arrives; ungetc hands
    // the character back to the next read.
    if (c == EOF)
        return true;
    std::ungetc(c, m_in);
    return false;
}

std::optional<QString> Terminal::readLine()
{
    QByteArray line;
    for (int c = std::fgetc(m_in); c != EOF; c = std::fgetc(m_in)) {
        if (c == '\n') {
            if (line.endsWith('\r'))
                line.chop(1);
            return QString::fromUtf8(line);
        }
        line.append(static_cast<char>(c));
    }
    // Input that ends without a line break still counts as a line. An empty line gives an empty
    // string, so callers can tell it from the end of the input.
    if (line.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(line);
}

std::optional<QString> Terminal::ask(const QString& prompt)
{
    std::fputs(prompt.toUtf8().constData(), m_out);
    std::fflush(m_out);
    return readLine();
}

std::optional<QString> Terminal::askSecret(const QString& prompt)
{
    std::fputs(prompt.toUtf8().constData(), m_out);
    std::fflush(m_out);
    if (!interactive())
        return readLine();
    const EchoOff quiet(::fileno(m_in));
    return readLine();
}

QString Terminal::shown(const QString& text, bool keepLines)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const bool control = c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
        // ESC becomes \x1b with two digits, a zero width space (U+200B) \x200b with four.
        if (!control || (keepLines && (c == u'\n' || c == u'\t')))
            out += c;
        else
            out += QStringLiteral("\\x%1").arg(c.unicode(), c.unicode() > 0xFF ? 4 : 2, 16, QLatin1Char('0'));
    }
    return out;
}

void Terminal::say(const QString& text)
{
    // The closing line break is added after the escaping. A NUL in the text is \x00 by now, so
    // fputs does not stop short at it.
    std::fputs((shown(text, true) + u'\n').toUtf8().constData(), m_out);
    std::fflush(m_out);
}

void Terminal::warn(const QString& text)
{
    std::fputs((shown(text, true) + u'\n').toUtf8().constData(), m_err);
    std::fflush(m_err);
}

} // namespace pu::admin
