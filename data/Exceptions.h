#pragma once

#include "data/AnsiText.h"

#include <stdexcept>
#include <string>

// The system's errors. Every error carries the message text that is shown to the user; the
// classes only tell the kinds apart for callers that handle one kind. A file's name comes as the
// file system spells it, in UTF-8, and goes into the message as a Windows-1252 text.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& Message) : std::runtime_error(Message) {}
    std::string Message() const { return what(); }
};

// An index outside a list's bounds: "List index out of bounds (%d)".
class EListError : public Exception {
public:
    explicit EListError(int Index)
        : Exception("List index out of bounds (" + std::to_string(Index) + ")") {}
    // The same error with the message extended, to say where it happened.
    explicit EListError(const std::string& Message) : Exception(Message) {}
};

// A text that should be a number and is not, or a number outside its range.
class EConvertError : public Exception {
    using Exception::Exception;
};

// "Cannot open file %s".
class EFOpenError : public Exception {
public:
    explicit EFOpenError(const std::string& FileName)
        : Exception("Cannot open file " + Utf8ToAnsi(FileName)) {}
};

// "Cannot create file %s".
class EFCreateError : public Exception {
public:
    explicit EFCreateError(const std::string& FileName)
        : Exception("Cannot create file " + Utf8ToAnsi(FileName)) {}
};

// A resource of the executable that is not there.
class EResNotFound : public Exception {
public:
    explicit EResNotFound(const std::string& Name) : Exception("Resource " + Name + " not found") {}
};

// Picture data that cannot be decoded.
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};

// A text that is not well-formed XML.
class EXmlError : public Exception {
    using Exception::Exception;
};
