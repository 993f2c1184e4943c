# shellcheck shell=bash
# Sourced by the scripts that build a Qt for Velorin (tools/windows_qt.sh,
# tools/web_qt.sh): the widgets and text features Velorin never shows or
# uses, left out of every Qt built for it. Each script adds what is its
# target's alone; the lists are part of each cache's key.
QT_UNUSED_FEATURE_OPTIONS=(
  -DFEATURE_pdf=OFF -DFEATURE_movie=OFF -DFEATURE_sessionmanager=OFF -DFEATURE_systemtrayicon=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF
  -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
)
QT_UNUSED_WIDGET_OPTIONS=(
  -DFEATURE_commandlinkbutton=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_lcdnumber=OFF -DFEATURE_fontcombobox=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_dial=OFF
  -DFEATURE_graphicsview=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF
  -DFEATURE_datawidgetmapper=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
  -DFEATURE_tablewidget=OFF -DFEATURE_tableview=OFF
)
