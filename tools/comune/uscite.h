// The outputs of the command-line tools: files named on the command line,
// or the standard output, checked against the input and against each other
// before anything is written.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bv {

// "-" and /dev/stdout (or /dev/fd/1, /proc/self/fd/1) name the standard
// output: it is written as the open stream, so a shell's ">>" appends to its
// file and a pipe receives the bytes, instead of a file being replaced.
bool eStandardOutput(const std::filesystem::path& uscita);

// The bytes of an output: on the standard output as they are, into a file
// through the safe replacement of document/file_rete.h.
void scriviUscita(const std::filesystem::path& uscita, std::string_view byte);

// An output as the user named it, for the messages: "-o listato.txt"; the
// standard output the tool writes to unasked is {"", "-"}.
struct UscitaNominata {
    std::string opzione; // empty for a file named without an option
    std::filesystem::path percorso;
};

// Throws bv::Errore when an output would overwrite the input, or two outputs
// (the standard output among them, when it is a file) would be the same
// file: same file, not same text, through links too.
void verificaUscite(const std::vector<UscitaNominata>& uscite,
                    const std::filesystem::path& ingresso);

// Flushes standard output; throws bv::Errore with the reason when any write
// to it failed (a full disk, /dev/full, a closed descriptor).
void verificaStandardOutput();

} // namespace bv
