# A sort into 100 by 100 blocks.
program=tilebin
outputs=(SORTED.DAT)
max_ratio=2.5
max_mib=96

answers() {
  printf '%s\n' 100 100 SORTED.DAT
}
