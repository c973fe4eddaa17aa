/*
 * Builds the list of a section's sites as text lines and prints it, telling the user when it went
 * to a file instead.
 */
#include "sections/site_list.h"

#include <string>
#include <vector>

#include "formats/output_template.h"
#include "platform/printer.h"

namespace punkta::sections {
namespace {

std::vector<std::string> SiteList(const Plot& plot, const Section& section) {
  const OutputTemplate heading(R"(##### \             \)");
  const OutputTemplate value("#####.#####");
  std::vector<std::string> lines;
  int number = 0;
  for (const SectionSite& site : section.sites) {
    // The reference stays valid for the row loop, because the vector grows only at the next site.
    // The number is raised before use, so the list counts from 1.
    std::string& line = lines.emplace_back(heading.Format({++number, plot.sites.SiteScratchRead(site.record).id}));
    for (const SectionRow& row : plot.plan.rows) value.AppendTo(line, {plot.sites.Value(site.record, row.column)});
  }
  return lines;
}

}  // namespace

void PrintSiteList(Shell& shell, const Plot& plot, const Section& section) {
  if (PrintLines(shell.files, SiteList(plot, section)) == Printed::kOnPrinter) return;
  // The message stays for three seconds or until a key is pressed.
  shell.console.ShowStatus("NO PRINTER - THE LIST WAS ADDED TO " + std::string(kPrinterFile));
  shell.console.WaitOrKey(std::chrono::seconds(3));
}

}  // namespace punkta::sections
