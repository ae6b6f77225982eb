#pragma once

#include <QString>

#include <optional>
#include <utility>

// Outcome of a command that can fail: success, or failure with a reason, or
// (for a command the user can stop) cancelled. There is no default: every
// result says which it is, and none may be dropped.
struct [[nodiscard]] Result
{
    static Result success() { return Result(true, QString()); }
    static Result failure(const QString &reason) { return Result(false, reason); }
    // Stopped by the user: no failure to report, but nothing done either.
    static Result cancelled()
    {
        Result result(false, QStringLiteral("abgebrochen"));
        result.m_cancelled = true;
        return result;
    }
    explicit operator bool() const { return ok; }
    bool wasCancelled() const { return m_cancelled; }

    bool ok;
    // Why it failed, for the log; the user gets the command's German message.
    QString error;

private:
    Result(bool succeeded, QString reason) : ok(succeeded), error(std::move(reason)) {}
    bool m_cancelled = false;
};

// A Result that carries what was made on success: the bytes of a file, say.
template<typename T> class [[nodiscard]] Ergebnis
{
public:
    Ergebnis(T value) : m_value(std::move(value)) {}
    static Ergebnis failure(const QString &reason) { return Ergebnis(reason); }

    explicit operator bool() const { return m_value.has_value(); }
    bool has_value() const { return m_value.has_value(); }
    const T &value() const & { return m_value.value(); }
    T &&value() && { return std::move(m_value).value(); }
    const T &operator*() const & { return *m_value; }
    T &&operator*() && { return *std::move(m_value); }
    const T *operator->() const { return &*m_value; }
    // Why it failed; empty on success.
    const QString &error() const { return m_error; }
    Result result() const { return m_value ? Result::success() : Result::failure(m_error); }

private:
    explicit Ergebnis(const QString &reason) : m_error(reason) {}
    std::optional<T> m_value;
    QString m_error;
};
