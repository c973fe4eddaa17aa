# Load, and put the statistics and the frequency table of one column on the screen and into a report file.
program=histova
outputs=(REPORT.TXT)
max_ratio=2
max_mib=64

answers() {
  printf '%s\n' Y N Y REPORT.TXT  # frequency tables, no histograms, the report file
  printf '%s\n' 1 N '' 10 5 '' 0  # column, no logarithms, statistics, class limits, table, exit
}
