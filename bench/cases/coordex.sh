# Decimal degrees to UTM metres.
program=coordex
outputs=(UTM.DAT)
max_ratio=2
max_mib=24

prepare() {
  cp "$root/samples/SOILS.PRJ" .
}

answers() {
  printf '%s\n' 4 SOILS.PRJ UTM.DAT
}
