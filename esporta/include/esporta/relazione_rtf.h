// The report as a Rich Text Format file that any word processor opens: the
// paragraphs in the report box's font, with no other formatting.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bv {

// The whole file: a Windows-1252 header naming Lucida Console at 12 points,
// the paragraphs separated by \par, tabs as \tab. Every character is written
// as data: "\", "{" and "}" escaped, Windows-1252 letters beyond ASCII as
// \'hh, anything else as \uN with "?" for readers without Unicode.
std::string RtfRelazione(const std::vector<std::string>& paragrafi);

// Writes RtfRelazione(paragrafi) to the file, replacing an existing one only
// once every byte is written. Throws bv::Errore naming the file on failure.
void scriviRelazioneRtf(const std::filesystem::path& percorso,
                        const std::vector<std::string>& paragrafi);

} // namespace bv
