/*
 * Runs a program to its end between two temporary files, one filled with its input beforehand and
 * the other read back afterwards.
 */
#include "platform/sim/attached_program.h"
#include <cstdio>
#include <memory>
#include "platform/dos_error.h"
#include "platform/shell.h"

namespace orva {

namespace {
struct CloseFile {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

File temporaryFile() {
  File file(std::tmpfile());
  if (!file) throw DosError(dosErrors::deviceIo, "no temporary file for a program's input or output");
  return file;
}
}  // namespace

ProgramRun runWithInput(const std::string& dosCommand, const std::string& workingDirectory, const std::string& input) {
  File in = temporaryFile(), out = temporaryFile();
  std::fwrite(input.data(), 1, input.size(), in.get());
  std::rewind(in.get());   // also flushes, so the program reads it all from the start
  ProgramRun run;
  run.status = Shell().runWith(dosCommand, workingDirectory, fileno(in.get()), fileno(out.get()));
  // The program wrote through the same open file, so the position stands at the end of its output;
  // without the rewind the loop would read nothing.
  std::rewind(out.get());
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out.get())) > 0;) run.output.append(buffer, n);
  return run;
}

}  // namespace orva
