#pragma once

#include <memory>
#include <string>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>

namespace kalvo::benchmarks {

/// The floor of all measurements: a SAX2 parse that keeps nothing. Throws when the text is not well-formed.
inline void bareParse(const std::string& text) {
    xercesc::DefaultHandler handler;
    const std::unique_ptr<xercesc::SAX2XMLReader> parser(xercesc::XMLReaderFactory::createXMLReader());
    parser->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    parser->setContentHandler(&handler);
    parser->setErrorHandler(&handler);
    parser->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(text.data()), text.size(), "floor"));
}

}  // namespace kalvo::benchmarks
