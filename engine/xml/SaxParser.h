// Event (SAX) XML parsing over expat: start element with attributes, text pieces, end element.
// Malformed XML stops the parse with an error naming the line; nothing is delivered past it.
#pragma once

#include <cstddef>
#include <string>

namespace eng {

// Receives the events of one parse. Text may arrive in several pieces for one element.
class SaxDelegator {
public:
    virtual ~SaxDelegator() = default;
    // atts: name, value, name, value, ..., nullptr.
    virtual void startElement(const char* name, const char** atts) = 0;
    virtual void endElement(const char* name) = 0;
    virtual void textHandler(const char* text, int len) = 0;
};

class SaxParser {
public:
    // encoding: the document's encoding when it declares none ("UTF-8" when null or empty).
    bool init(const char* encoding = "UTF-8");
    void setDelegator(SaxDelegator* delegator) { m_delegator = delegator; }
    // A quiet parser leaves the log line to its caller, who knows more about the document.
    void setQuiet(bool quiet) { m_quiet = quiet; }

    // Parses a file given by its full path; false with a log line (file, line, reason) on failure.
    bool parse(const std::string& fullPath);
    // Parses a whole document held in memory; `name` only labels error messages.
    bool parseBuffer(const char* data, size_t len, const std::string& name = "<buffer>");

    // Line of the event being delivered; valid inside the delegator's callbacks.
    int currentLine() const;

    // The last failure ("" after a success) and its line (0 when the file could not be read).
    const std::string& getError() const { return m_error; }
    int getErrorLine() const { return m_errorLine; }

private:
    SaxDelegator* m_delegator = nullptr;
    std::string m_encoding = "UTF-8";
    std::string m_error;
    int m_errorLine = 0;
    void* m_active = nullptr;
    bool m_quiet = false;  // the expat parser while a parse runs
};

}  // namespace eng
