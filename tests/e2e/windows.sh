# shellcheck shell=bash
# shellcheck disable=SC2034  # read by the scripts that source this
# Velorin's windows as the tests see them: titles, client sizes and button centres
# (client coordinates). Sourced by lib.sh.

MENU_TITLE='Velorin  -  Αρχική Φόρμα'
MENU_SIZE=591x489
MENU_AT=276,184             # designed outer top-left corner on the screen
MENU_SINGLE_SLIT=(160 188)  # singleSlitButton, 225x41 at 48,168
MENU_DOUBLE_SLIT=(160 260)  # doubleSlitButton, 225x41 at 48,240
MENU_POLARIZATION=(295 332) # polarizationButton, 225x41 at 183,312
MENU_STANDING=(424 188)     # standingWavesButton, 225x41 at 312,168
MENU_RADAR=(424 260)        # radarButton, 225x41 at 312,240
MENU_EXIT=(295 396)         # exitButton "ΕΞΟΔΟΣ", 225x41 at 183,376

SINGLE_TITLE='Περίθλαση από απλή σχισμή'
# The same two in English.
MENU_TITLE_EN='Velorin  -  Main Menu'
SINGLE_TITLE_EN='Single-slit diffraction'
SINGLE_SIZE=698x513
SINGLE_AT=267,109
SINGLE_EXIT=(128 416)       # "ΕΞΟΔΟΣ" at 40,392

DOUBLE_TITLE='Περίθλαση από διπλή σχισμή'
DOUBLE_SIZE=698x512
DOUBLE_AT=267,131
DOUBLE_EXIT=(136 456)       # "ΕΞΟΔΟΣ" at 48,432, 177x49

POLARIZATION_TITLE='Πόλωση'
POLARIZATION_SIZE=698x432
POLARIZATION_AT=266,253
POLARIZATION_EXIT=(85 228)  # "ΕΞΟΔΟΣ" at 32,200, 107x57

STANDING_TITLE='Στάσιμα  Κύματα'
STANDING_SIZE=804x553
STANDING_AT=223,146
STANDING_PAUSE=(112 272)    # "Παύση" at 32,240, 161x65
STANDING_EXIT=(112 360)     # "ΕΞΟΔΟΣ" at 32,328, 161x65
STANDING_PANELS=(218 5 571 523) # x y w h: the three white boxes, status bar excluded

RADAR_TITLE='Radar Doppler'
RADAR_SIZE=792x597          # widened to 800 outer on the first show
RADAR_AT=222,90
RADAR_100KM=(88 408)        # "100 km" at 56,400, 65x17
RADAR_EXIT=(93 536)         # "ΕΞΟΔΟΣ" at 26,512, 135x49
RADAR_SCALE=(187 6 79 180)  # x y w h: the emitted box left of its axis at 266 (amplitude labels)
RADAR_EMITTED=(267 6 509 180)   # the emitted box right of its axis
RADAR_RESULTANT=(267 390 509 180) # the resultant box right of its axis

NAVY='#000080'
MAROON='#800000'
WHITE='#FFFFFF'

SINGLE_LAMBDA=(148 58)      # wavelengthEdit (λ), 121x21 at 88,48
SINGLE_MAX=(148 250)        # maxAngleEdit (θmax), 121x21 at 88,240
SINGLE_CALCULATE=(128 352)  # "Νέος Υπολογισμός" at 40,328
SINGLE_CHART=(243 11 440 314)   # x y w h: the white chart panel
SINGLE_LABELS=(250 276 420 20)  # x y w h: the angle labels under the axis, "-60.0" … "60.0"
RADAR_ECHO=(94 242)         # echoFrequencyEdit, 89x21 at 50,232

# Titles of the program's message boxes: kit::ShowMessage (the default title), and the
# default exception display (the application's title).
BOX_TITLE='Σφάλμα'
ERROR_TITLE='Velorin'
RADAR_SPEED_UP=(104 69)     # upper half of speedSpinner, 15x21 at 97,64: speed +10
