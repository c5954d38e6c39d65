#pragma once

#include "core/MessageStyle.h"

#include <QString>

// What a core reader or writer tells its caller. Core functions never show anything
// themselves: when `message` is not empty the caller shows it in a message box with
// `styleCode` (a MessageStyle).
struct CoreResult
{
    enum Status {
        Ok,           // done
        OpenFailed,   // the file could not be opened for reading
        WrongVersion, // the document header was refused
        Damaged,      // the file passed the header test but its contents are broken
        NotValid,     // an old document was read but holds fewer than two tokens
        Refused,      // the writer refused a passage the document cannot hold
        WriteFailed,  // creating, writing or committing the file failed
        Missing       // a resource file does not exist
    };

    Status status = Ok;
    QString message; // exact text to show, or empty (the caller picks its own text)
    int styleCode = MessageStyle::OkOnly;

    bool ok() const { return status == Ok; }
};

// A failure the caller shows with the given MessageStyle (OkOnly: no icon). Result is
// CoreResult or a type derived from it that adds what the reader hands back.
template <typename Result = CoreResult>
Result FailureResult(CoreResult::Status status, const QString &message, int styleCode)
{
    Result r;
    r.status = status;
    r.message = message;
    r.styleCode = styleCode;
    return r;
}

// A failure the caller shows with the stop icon. Result as for FailureResult.
template <typename Result = CoreResult>
Result StopResult(CoreResult::Status status, const QString &message)
{
    return FailureResult<Result>(status, message, MessageStyle::Stop);
}
