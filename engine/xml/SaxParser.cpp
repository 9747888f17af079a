/*
 * Runs expat over a document held in memory and turns its C callbacks into calls on a
 * SaxDelegator. A parse by path reads the file first and then takes the same route as a buffer.
 * Failures end up in m_error, and in the log unless the parser is quiet. m_active is set only
 * while expat runs, which lets a delegator ask for the current line from inside a callback.
 */
#include "engine/xml/SaxParser.h"

#include <expat.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/resource/FileUtils.h"

namespace eng {
namespace {

void XMLCALL onStart(void* user, const XML_Char* name, const XML_Char** atts) {
    static_cast<SaxDelegator*>(user)->startElement(name, atts);
}

void XMLCALL onEnd(void* user, const XML_Char* name) {
    static_cast<SaxDelegator*>(user)->endElement(name);
}

void XMLCALL onText(void* user, const XML_Char* s, int len) {
    static_cast<SaxDelegator*>(user)->textHandler(s, len);
}

// Stands in when no delegator is set, so a parse still validates the document.
struct NullDelegator : SaxDelegator {
    void startElement(const char*, const char**) override {}
    void endElement(const char*) override {}
    void textHandler(const char*, int) override {}
};

}  // namespace

bool SaxParser::init(const char* encoding) {
    m_encoding = (encoding && *encoding) ? encoding : "UTF-8";
    return true;
}

int SaxParser::currentLine() const {
    return m_active ? static_cast<int>(XML_GetCurrentLineNumber(static_cast<XML_Parser>(m_active))) : 0;
}

bool SaxParser::parse(const std::string& fullPath) {
    std::string data;
    if (!readWholeFile(fullPath, data, m_error)) {
        // parseBuffer, which resets the line, is not reached here, so a line left by an earlier
        // parse must be cleared.
        m_errorLine = 0;
        if (!m_quiet) logLine("xml: %s", m_error.c_str());
        return false;
    }
    return parseBuffer(data.data(), data.size(), fullPath);
}

bool SaxParser::parseBuffer(const char* data, size_t len, const std::string& name) {
    m_error.clear();
    m_errorLine = 0;
    // XML_Parse takes its length as an int, so a larger size would be mangled by the cast below.
    if (len > static_cast<size_t>(INT_MAX)) {
        m_error = "\"" + name + "\" is too large";
        if (!m_quiet) logLine("xml: %s", m_error.c_str());
        return false;
    }
    XML_Parser p = XML_ParserCreate(m_encoding.c_str());
    if (!p) {
        m_error = "cannot create a parser for encoding " + m_encoding;
        if (!m_quiet) logLine("xml: %s", m_error.c_str());
        return false;
    }
    NullDelegator none;
    // Both choices have the type SaxDelegator*, exactly what the callbacks cast the void pointer
    // back to.
    XML_SetUserData(p, m_delegator ? m_delegator : &none);
    XML_SetElementHandler(p, onStart, onEnd);
    XML_SetCharacterDataHandler(p, onText);
    m_active = p;
    // XML_TRUE marks this as the last piece, so elements still open at the end, or an empty
    // document, are errors.
    bool ok = XML_Parse(p, data ? data : "", static_cast<int>(len), XML_TRUE) == XML_STATUS_OK;
    m_active = nullptr;
    if (!ok) {
        // The line and error code belong to the parser, so they must be read before it is freed.
        m_errorLine = static_cast<int>(XML_GetCurrentLineNumber(p));
        std::ostringstream msg;
        msg << "\"" << name << "\" line " << m_errorLine << ": " << XML_ErrorString(XML_GetErrorCode(p));
        m_error = msg.str();
        if (!m_quiet) logLine("xml: %s", m_error.c_str());
    }
    XML_ParserFree(p);
    return ok;
}

}  // namespace eng
