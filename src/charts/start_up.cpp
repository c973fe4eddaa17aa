/*
 * Takes a chart program from its title screen to a scratch file of column values. StartProgram
 * leaves the point-data reader just behind the header, and LoadValues takes that reader over and
 * goes on from there. The text of the file is thus read once, in order, and later steps work from
 * the scratch file.
 */
#include "charts/start_up.h"

#include <utility>
#include <vector>

#include "shell/guards.h"

namespace punkta {
namespace {

void ShowTitleAndLoadResources(PlotShell& shell, const Title& title, SymbolLoading symbols) {
  ReturnToTextScreen(shell.screen);
  ShowTitleScreen(shell.screen, title);
  if (symbols == SymbolLoading::kAnnounced) shell.screen.WriteAt({25, 40}, "LOADING SYMBOL SET");
  if (symbols != SymbolLoading::kNone) shell.LoadSymbols();
  shell.screen.WriteAt({25, 1}, "WAIT - PROGRAM IS LOADING A FONT");
  shell.LoadFont(0);
}

ValueScratch CreateScratchFile(Shell& shell, int column_count) {
  shell.console.WriteLine("WAIT - LOADING DATA TO SCRATCH FILE");
  return {shell, column_count};
}

}  // namespace

ChartInput StartProgram(PlotShell& shell, const Title& title, SymbolLoading symbols) {
  ShowTitleAndLoadResources(shell, title, symbols);
  ItemReader file = PromptPointDataFile(shell);
  const PointDataHeader header = ReadPointDataHeader(file);
  return {std::move(file), header, CheckLocationFormat(header.location_type)};
}

ValueScratch LoadValues(Shell& shell, ChartInput input, const std::function<void(std::span<const float>)>& inspect) {
  ValueScratch scratch = CreateScratchFile(shell, input.header.column_count);
  SkipCommentLines(input.file, input.header);
  // One buffer serves all records, so the span that `inspect` receives holds its values only until
  // the next record is read.
  std::vector<float> values(input.header.column_count);
  while (scratch.record_count() < input.header.record_count) {
    // The location is dropped, but it has to be read to bring the reader to the values behind it.
    ReadPointLocation(input.file, input.location_kind);
    ReadPointValues(input.file, values);
    if (inspect) inspect(values);
    scratch.ScratchWrite(values);
  }
  scratch.Flush();
  return scratch;
}

void ReturnToTextScreen(Screen& screen) { ShowTextScreen(screen, Monitor::kColour); }

}  // namespace punkta
