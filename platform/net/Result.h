#pragma once

#include <string>

namespace net {

// The outcome of one web request as its callback sees it.
struct Result {
    enum class Outcome { Success, TransportFailure, HttpError };

    Outcome outcome = Outcome::TransportFailure;
    // The transport's error text (refused address, time-out, TLS, size cap...) or, for an HTTP
    // error, the reply's status line ("HTTP/1.1 500 Internal Server Error"); "" on success.
    std::string error;
    long status = 0;   // the HTTP status; 0 when no reply came
    std::string body;  // the reply's bytes: text, image or package data

    bool succeeded() const { return outcome == Outcome::Success; }
    bool httpError() const { return outcome == Outcome::HttpError; }
    bool transportFailure() const { return outcome == Outcome::TransportFailure; }
};

}  // namespace net
