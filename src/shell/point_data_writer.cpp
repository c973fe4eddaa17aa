/*
 * Turns sites back into point-data text in the layout that `ReadPointLocation` takes in. The top
 * of the output comes first, either as a fresh header line or as the header and comments carried
 * over from an input file, and then one `PointDataWriter` adds a line for each site. The location
 * kind settles two things that must agree: the template chosen at construction and the list of
 * items that `WriteRecord` fills it with.
 */
#include "shell/point_data_writer.h"

#include "platform/files.h"

namespace punkta {
namespace {

constexpr std::string_view kQuote = "\"";

// The backslash pair spans 15 characters, as many as `kIdLength`, and the `!` on either side takes
// a quote or its substitute. In the DMS template, `!!!` takes quote, letter, quote.
std::string_view TemplateOf(const RecordForm& form) {
  if (form.kind == LocationKind::kDecimalDegrees) {
    return R"(!\             \! ###.##### ####.##### ### ######.##### ######.#####)";
  }
  if (form.kind == LocationKind::kDms) {
    return R"(!\             \! ### ## ##.### !!! #### ## ##.### !!! ### ###.##### ####.#####)";
  }
  return form.cartesian_template;
}

/// A double quote is no hemisphere, and would end its item.
std::string_view LetterOf(const DmsGroup& angle) {
  // The second view points into `angle` itself, so it holds only as long as the record being
  // written.
  return angle.letter == '"' ? "'" : std::string_view(&angle.letter, 1);
}

}  // namespace

void WritePointDataHeader(TextSink& output, const PointDataHeader& header) {
  output.WriteLine(OutputTemplate(R"(###### ### ## \  \)", Overflow::kWiden)
                       .Format({header.record_count, header.column_count, header.comment_count, header.location_type}));
}

ItemReader CopyHeaderAndComments(std::string_view name, TextSink& output) {
  ItemReader file = ReadFile(name);
  const PointDataHeader header = ReadPointDataHeader(file);
  // At a line start the header has filled whole lines, however many it was spread over. The first
  // reader is already past them, so a second one copies from the top until it reaches the same
  // line number.
  if (file.AtLineStart()) {
    ItemReader again = ReadFile(name);
    while (again.line_number() < file.line_number()) output.WriteLine(again.Line("THE HEADER"));
  } else {
    WritePointDataHeader(output, header);  // it shares its line with what follows, and cannot be copied as a line
  }
  CopyCommentLines(file, header, output);
  return file;
}

PointDataWriter::PointDataWriter(TextSink& output, const RecordForm& form)
    : output_(output), kind_(form.kind), exact_(form.exact), template_(TemplateOf(form), Overflow::kWiden) {}

void PointDataWriter::WriteRecord(const PointLocation& location, std::optional<std::string_view> values) {
  // An id with a double quote in it was read without quotes around it, and only so does it read back.
  const std::string_view id = location.id;
  // Blank and comma are one character each, like the quotes they replace, so the later fields keep
  // their places in the line.
  const bool bare = id.find(kQuote) != std::string_view::npos;
  const std::string_view before_id = bare ? " " : kQuote, after_id = bare ? "," : kQuote;
  const CoordinatePair& alternate = location.alternate;
  // The buffer is a member reused from record to record. `AppendTo` adds to it, so without this
  // the line would still hold the record before.
  line_.clear();
  if (kind_ == LocationKind::kDms) {
    const auto& [latitude, longitude] = location.dms;
    // clang-format off
    template_.AppendTo(line_, {
        before_id, id, after_id,
        Coordinate(latitude.degrees), Coordinate(latitude.minutes), Coordinate(latitude.seconds),
        kQuote, LetterOf(latitude), kQuote,
        Coordinate(longitude.degrees), Coordinate(longitude.minutes), Coordinate(longitude.seconds),
        kQuote, LetterOf(longitude), kQuote,
        location.posting_angle, Coordinate(alternate.first), Coordinate(alternate.second)});
    // clang-format on
  } else {
    template_.AppendTo(
        line_, {before_id, id, after_id, Coordinate(location.position.first), Coordinate(location.position.second),
                location.posting_angle, Coordinate(alternate.first), Coordinate(alternate.second)});
  }
  // The values go in behind the template as they stand, with no field to round or widen them.
  if (values) line_.append(" ").append(*values);
  output_.WriteLine(line_);
}

OutputTemplate::Item PointDataWriter::Coordinate(double value) const {
  if (exact_) return Exact{value};
  return value;
}

}  // namespace punkta
