<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="el">
<context>
    <name>About</name>
    <message>
        <source>Σχετικά με το Velorin</source>
        <translation>About Velorin</translation>
    </message>
    <message>
        <source>Velorin, έκδοση %1.</source>
        <translation>Velorin, version %1.</translation>
    </message>
    <message>
        <source>Πρόγραμμα διδασκαλίας των κυματικών φαινομένων για φοιτητές: πέντε προσομοιώσεις, η περίθλαση από απλή και από διπλή σχισμή, τα στάσιμα κύματα, το Radar Doppler και η πόλωση, σχεδιάζουν τον τύπο τους για τις τιμές που δίνετε. F1 σε κάθε παράθυρο ανοίγει τη βοήθειά του.</source>
        <translation>A program for teaching wave phenomena to university students: five simulations, single-slit and double-slit diffraction, standing waves, the Doppler radar and polarization, draw their formula for the values you give. F1 in any window opens its help.</translation>
    </message>
    <message>
        <source>Το Velorin δεν συνδέεται στο δίκτυο.</source>
        <translation>Velorin does not use the network.</translation>
    </message>
    <message>
        <source>Άδειες</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Το Velorin περιέχει μέρη άλλων έργων, το καθένα με την άδειά του:</source>
        <translation>Velorin carries parts of other projects, each under its own licence:</translation>
    </message>
    <message>
        <source>Qt 6 (Qt Core, Qt Gui, Qt Widgets, Qt Svg): GNU Lesser General Public License, έκδοση 3 (LGPLv3).</source>
        <translation>Qt 6 (Qt Core, Qt Gui, Qt Widgets, Qt Svg): GNU Lesser General Public License, version 3 (LGPLv3).</translation>
    </message>
    <message>
        <source>Οι γραμματοσειρές Liberation Sans και Liberation Serif, ενσωματωμένες στο πρόγραμμα: GNU General Public License, έκδοση 2, με την εξαίρεση για γραμματοσειρές.</source>
        <translation>The Liberation Sans and Liberation Serif fonts, built into the program: GNU General Public License, version 2, with the font exception.</translation>
    </message>
    <message>
        <source>Μόνο στα Windows, το runtime του MinGW-w64: libstdc++ και libgcc υπό GNU General Public License, έκδοση 3, με την εξαίρεση GCC Runtime Library, και libwinpthread υπό την άδεια MIT.</source>
        <translation>On Windows only, the MinGW-w64 runtime: libstdc++ and libgcc under the GNU General Public License, version 3, with the GCC Runtime Library Exception, and libwinpthread under the MIT licence.</translation>
    </message>
    <message>
        <source>Στα Windows τα πλήρη κείμενα των αδειών είναι στον φάκελο licenses, δίπλα στο velorin.exe.</source>
        <translation>On Windows the licences&apos; full texts are in the licenses folder beside velorin.exe.</translation>
    </message>
    <message>
        <source>Eigen, για την προσαρμογή καμπύλης στις μετρήσεις: Mozilla Public License, έκδοση 2.0· η μέθοδος Levenberg–Marquardt του προέρχεται από το MINPACK, υπό την άδεια του MINPACK: This product includes software developed by the University of Chicago, as Operator of Argonne National Laboratory.</source>
        <translation>Eigen, for fitting curves to measurements: Mozilla Public License, version 2.0; its Levenberg–Marquardt method comes from MINPACK, under the MINPACK licence: This product includes software developed by the University of Chicago, as Operator of Argonne National Laboratory.</translation>
    </message>
</context>
<context>
    <name>AnimationSteps</name>
    <message>
        <source>Παύση</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Βήμα εμπρός</source>
        <translation>Step Forward</translation>
    </message>
    <message>
        <source>Βήμα πίσω</source>
        <translation>Step Back</translation>
    </message>
    <message>
        <source>Συνέχεια</source>
        <translation>Resume</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>Δεν υπάρχουν δεδομένα για εξαγωγή: το παράθυρο δεν έχει σχεδιάσει καμπύλη.</source>
        <translation>No data to export: the window has not drawn a curve.</translation>
    </message>
    <message>
        <source>Δεν υπάρχει εικόνα για αποθήκευση: το παράθυρο δεν έχει σχεδιάσει καμπύλη.</source>
        <translation>No picture to save: the window has not drawn a curve.</translation>
    </message>
    <message>
        <source>Αποθήκευση εικόνας…</source>
        <translation>Save Picture…</translation>
    </message>
    <message>
        <source>Αντιγραφή εικόνας</source>
        <translation>Copy Picture</translation>
    </message>
    <message>
        <source>Εξαγωγή δεδομένων…</source>
        <translation>Export Data…</translation>
    </message>
    <message>
        <source>Άγνωστος τύπος αρχείου %1: η κατάληξη πρέπει να είναι .png, .svg ή .csv.</source>
        <translation>Unknown file type %1: the extension must be .png, .svg or .csv.</translation>
    </message>
    <message>
        <source>Άγνωστος τύπος αρχείου %1: η κατάληξη πρέπει να είναι %2.</source>
        <translation>Unknown file type %1: the extension must be %2.</translation>
    </message>
    <message>
        <source>.png ή .svg</source>
        <translation>.png or .svg</translation>
    </message>
    <message>
        <source>Αποθήκευση εικόνας</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>Εικόνα PNG</source>
        <translation>PNG image</translation>
    </message>
    <message>
        <source>Σχέδιο SVG</source>
        <translation>SVG drawing</translation>
    </message>
    <message>
        <source>Εξαγωγή δεδομένων</source>
        <translation>Export Data</translation>
    </message>
    <message>
        <source>Δεδομένα CSV</source>
        <translation>CSV data</translation>
    </message>
</context>
<context>
    <name>ChartReadout</name>
    <message>
        <source>δείκτης 2</source>
        <translation>marker 2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--keep %1: %2</source>
        <translation>--keep %1: %2</translation>
    </message>
    <message>
        <source>velorin: χρειάζεται γραφικό περιβάλλον (δεν βρέθηκε οθόνη)· εικόνες και δεδομένα χωρίς οθόνη βγαίνουν με «velorin export» (δείτε velorin --help).</source>
        <translation>velorin: a graphical display is needed (none was found); pictures and data without a display come from “velorin export” (see velorin --help).</translation>
    </message>
    <message>
        <source>%1: «%2» είναι πολύ μεγάλος αριθμός</source>
        <translation>%1: “%2” is too large a number</translation>
    </message>
    <message>
        <source>%1: «%2» είναι πολύ κοντά στο 0</source>
        <translation>%1: “%2” is too close to 0</translation>
    </message>
    <message>
        <source>%1: «%2» δεν είναι αριθμός</source>
        <translation>%1: “%2” is not a number</translation>
    </message>
    <message>
        <source>%1: πρέπει να είναι ακέραιος από %2 έως %3</source>
        <translation>%1: must be a whole number from %2 to %3</translation>
    </message>
    <message>
        <source>άγνωστο παράθυρο «%1» (%2)</source>
        <translation>unknown window “%1” (%2)</translation>
    </message>
    <message>
        <source>--set: αναμένεται ΟΝΟΜΑ=ΤΙΜΗ, δόθηκε «%1»</source>
        <translation>--set: NAME=VALUE expected, “%1” given</translation>
    </message>
    <message>
        <source>το παράθυρο %1 δεν έχει είσοδο «%2» (%3)</source>
        <translation>the window %1 has no input “%2” (%3)</translation>
    </message>
    <message>
        <source>%1: «%2» δεν είναι ένα από %3</source>
        <translation>%1: “%2” is not one of %3</translation>
    </message>
    <message>
        <source>--size: αναμένεται ΠΛΑΤΟΣxΥΨΟΣ σε pixel, δόθηκε «%1»</source>
        <translation>--size: WIDTHxHEIGHT in pixels expected, “%1” given</translation>
    </message>
    <message>
        <source>--size: το μικρότερο μέγεθος του παραθύρου %1 είναι %2x%3</source>
        <translation>--size: the smallest size of the window %1 is %2x%3</translation>
    </message>
    <message>
        <source>--size: η εικόνα ξεπερνά τα %1 pixel ανά πλευρά</source>
        <translation>--size: the picture exceeds %1 pixels per side</translation>
    </message>
    <message>
        <source>--time: το παράθυρο %1 δεν έχει κίνηση</source>
        <translation>--time: the window %1 has no animation</translation>
    </message>
    <message>
        <source>--time: πρέπει να είναι από %1 (το πρώτο καρέ) έως %2</source>
        <translation>--time: must be from %1 (the first frame) to %2</translation>
    </message>
    <message>
        <source>export: λείπει το αρχείο εξόδου (-o ΑΡΧΕΙΟ)</source>
        <translation>export: the output file is missing (-o FILE)</translation>
    </message>
    <message>
        <source>-o: άγνωστη κατάληξη αρχείου «%1» (.png, .svg ή .csv)</source>
        <translation>-o: unknown file extension “%1” (.png, .svg or .csv)</translation>
    </message>
    <message>
        <source>άγνωστη επιλογή «%1» (δείτε velorin --help)</source>
        <translation>unknown option “%1” (see velorin --help)</translation>
    </message>
    <message>
        <source>λείπει η εντολή (δείτε velorin --help)</source>
        <translation>the command is missing (see velorin --help)</translation>
    </message>
    <message>
        <source>άγνωστη εντολή «%1» (δείτε velorin --help)</source>
        <translation>unknown command “%1” (see velorin --help)</translation>
    </message>
    <message>
        <source>ελέγξτε τη σύνδεση με το γραφικό περιβάλλον (DISPLAY)· εικόνες και δεδομένα χωρίς οθόνη βγαίνουν με «velorin export» (δείτε velorin --help).</source>
        <translation>check the connection to the graphical display (DISPLAY); pictures and data without a display come from “velorin export” (see velorin --help).</translation>
    </message>
    <message>
        <source>velorin: δεν ήταν δυνατό να ανοίξει η οθόνη «%1»· %2</source>
        <translation>velorin: the display “%1” could not be opened; %2</translation>
    </message>
    <message>
        <source>velorin: δεν ήταν δυνατό να ανοίξει η οθόνη· %1</source>
        <translation>velorin: the display could not be opened; %1</translation>
    </message>
    <message>
        <source>--keep: αναμένεται ΟΝΟΜΑ=ΤΙΜΗ, δόθηκε «%1»</source>
        <translation>--keep: NAME=VALUE expected, “%1” given</translation>
    </message>
    <message>
        <source>--keep: το πολύ %1 καμπύλες</source>
        <translation>--keep: %1 curves at most</translation>
    </message>
    <message>
        <source>--language: άγνωστη γλώσσα «%1» (%2)</source>
        <translation>--language: unknown language “%1” (%2)</translation>
    </message>
    <message>
        <source>Χρήση:
  velorin [--language el|en]   ανοίγει το πρόγραμμα
  velorin --help | --version
  velorin export ΠΑΡΑΘΥΡΟ [--set ΟΝΟΜΑ=ΤΙΜΗ]... [--keep ΟΝΟΜΑ=ΤΙΜΗ[,ΟΝΟΜΑ=ΤΙΜΗ]...]...
                 [--size ΠΛΑΤΟΣxΥΨΟΣ] [--scale N] [--time T] -o ΑΡΧΕΙΟ

Η εντολή export γράφει, χωρίς οθόνη, ό,τι θα έδειχνε ή θα εξήγαγε το παράθυρο:
την εικόνα (.png, .svg) ή τα δεδομένα της (.csv), ανάλογα με την κατάληξη του ΑΡΧΕΙΟΥ.

ΠΑΡΑΘΥΡΟ      ΟΝΟΜΑ (όσα δεν δίνονται παίρνουν τις αρχικές τιμές του παραθύρου)
</source>
        <translation>Usage:
  velorin [--language el|en]   opens the program
  velorin --help | --version
  velorin export WINDOW [--set NAME=VALUE]... [--keep NAME=VALUE[,NAME=VALUE]...]...
                 [--size WIDTHxHEIGHT] [--scale N] [--time T] -o FILE

The export command writes, with no display, what the window would show or export:
its picture (.png, .svg) or its data (.csv), as the extension of FILE says.

WINDOW        NAME (inputs not given take the window&apos;s initial values)
</translation>
    </message>
    <message>
        <source>
Επιλογές:
  --set ΟΝΟΜΑ=ΤΙΜΗ  μία είσοδος του παραθύρου· με &apos;.&apos; ως υποδιαστολή
  --keep ΟΝΟΜΑ=ΤΙΜΗ[,ΟΝΟΜΑ=ΤΙΜΗ]...
                    κρατά για σύγκριση την καμπύλη αυτών των εισόδων (οι άλλες όπως
                    με --set), όπως η «Κράτηση καμπύλης»· το πολύ 3 (μια 4η δεν γίνεται
                    δεκτή), μόνο για %1
  --size ΠxΥ        μέγεθος της περιοχής του παραθύρου σε λογικά pixel (προεπιλογή: το σχεδιασμένο)
  --scale N         πυκνότητα pixel της εικόνας PNG, ακέραιος 1-4 (προεπιλογή 1)
  --time T          χρόνος προσομοίωσης του καρέ, μόνο για %2
                    (προεπιλογή: το πρώτο καρέ μετά την έναρξη)
  -o, --output ΑΡΧΕΙΟ  το αρχείο που γράφεται
  -h, --help        αυτή η βοήθεια
  -v, --version     η έκδοση
  --language el|en  η γλώσσα των παραθύρων και των μηνυμάτων (προεπιλογή: η πρώτη
                    γλώσσα του συστήματος που έχει το πρόγραμμα, αλλιώς ελληνικά)

Κωδικοί εξόδου: 0 επιτυχία, 1 το αρχείο δεν γράφτηκε (το παλιό μένει ως ήταν),
2 λάθος παράθυρο, επιλογή, όνομα ή τιμή (δεν γράφεται αρχείο).

Παραδείγματα:
  velorin export single-slit --set lambda=5 --set d=8 -o single_slit.png
  velorin export single-slit --keep lambda=4 --keep lambda=6 --set lambda=8 -o compare.csv
  velorin export radar --set speed=300 --set length=100km --time 5e-10 -o radar.csv
</source>
        <translation>
Options:
  --set NAME=VALUE  one input of the window; &apos;.&apos; as the decimal point
  --keep NAME=VALUE[,NAME=VALUE]...
                    keeps the curve of these inputs for comparison (the others as
                    with --set), as &quot;Keep Curve&quot; does; at most 3 (a 4th is refused),
                    only for %1
  --size WxH        size of the window&apos;s client area in logical pixels (default: as designed)
  --scale N         pixel density of the PNG picture, whole number 1-4 (default 1)
  --time T          simulation time of the frame, %2 only
                    (default: the first frame after the start)
  -o, --output FILE  the file written
  -h, --help        this help
  -v, --version     the version
  --language el|en  the language of the windows and messages (default: the first of the
                    system&apos;s languages the program has, otherwise Greek)

Exit codes: 0 success, 1 the file was not written (an old one stays as it was),
2 wrong window, option, name or value (no file is written).

Examples:
  velorin export single-slit --set lambda=5 --set d=8 -o single_slit.png
  velorin export single-slit --keep lambda=4 --keep lambda=6 --set lambda=8 -o compare.csv
  velorin export radar --set speed=300 --set length=100km --time 5e-10 -o radar.csv
</translation>
    </message>
    <message>
        <source>και</source>
        <translation>and</translation>
    </message>
    <message>
        <source>%1 (%2, ακέραιος %3-%4)</source>
        <translation>%1 (%2, whole number %3-%4)</translation>
    </message>
    <message>
        <source>--keep: στο παράθυρο %1 δεν κρατιούνται καμπύλες</source>
        <translation>--keep: curves cannot be kept in the window %1</translation>
    </message>
    <message>
        <source>--keep: μια κρατημένη καμπύλη του %1 δέχεται μόνο %2, όχι «%3»</source>
        <translation>--keep: a kept curve of %1 takes only %2, not “%3”</translation>
    </message>
    <message>
        <source>--keep: το «%1» δίνεται δύο φορές στην ίδια καμπύλη</source>
        <translation>--keep: “%1” is given twice for the same curve</translation>
    </message>
    <message>
        <source>
Μετρήσεις:
  velorin fit ΠΑΡΑΘΥΡΟ --data ΑΡΧΕΙΟ [--screen-distance L] [--set ΟΝΟΜΑ=ΤΙΜΗ]...
              [--free ΟΝΟΜΑ[,ΟΝΟΜΑ]...] [--format text|json] [-o ΑΡΧΕΙΟ]
                    προσαρμόζει την καμπύλη του παραθύρου στις μετρήσεις, όπως η «Προσαρμογή»,
                    και γράφει τις τιμές με τις αβεβαιότητές τους· μόνο για %1
  --data ΑΡΧΕΙΟ     πίνακας μετρήσεων: θέση ή γωνία, ένταση, προαιρετικά αβεβαιότητα
  --screen-distance L  η απόσταση σχισμής-οθόνης, για θέσεις: 1000mm, 100cm, 1m
  --free ΟΝΟΜΑ,...  οι είσοδοι που αλλάζει η προσαρμογή (προεπιλογή: όλες)
  --format text|json  το αποτέλεσμα ως κείμενο (προεπιλογή) ή JSON
  -o ΑΡΧΕΙΟ         και η εικόνα ή τα δεδομένα, με τις μετρήσεις πάνω στην καμπύλη
  velorin fit double-slit --data slits.txt --screen-distance 1m --set lambda=0.0006328 --set d=0.05
</source>
        <translation>
Measurements:
  velorin fit WINDOW --data FILE [--screen-distance L] [--set NAME=VALUE]...
              [--free NAME[,NAME]...] [--format text|json] [-o FILE]
                    fits the window&apos;s curve to the measurements, as &quot;Fit&quot; does, and writes
                    the values with their uncertainties; only for %1
  --data FILE       a table of measurements: position or angle, intensity, optionally uncertainty
  --screen-distance L  the slit-screen distance, for positions: 1000mm, 100cm, 1m
  --free NAME,...   the inputs the fit changes (default: all)
  --format text|json  the result as text (default) or JSON
  -o FILE           the picture or data too, the measurements over the curve
  velorin fit double-slit --data slits.txt --screen-distance 1m --set lambda=0.0006328 --set d=0.05
</translation>
    </message>
    <message>
        <source>export: η επιλογή --%1 είναι μόνο για το velorin fit</source>
        <translation>export: the option --%1 is for velorin fit only</translation>
    </message>
    <message>
        <source>%1: λείπει το παράθυρο (%2)</source>
        <translation>%1: the window is missing (%2)</translation>
    </message>
    <message>
        <source>%1: περίσσιο όρισμα «%2»</source>
        <translation>%1: extra argument “%2”</translation>
    </message>
    <message>
        <source>fit: το παράθυρο %1 δεν παίρνει μετρήσεις (%2)</source>
        <translation>fit: the window %1 takes no measurements (%2)</translation>
    </message>
    <message>
        <source>fit: λείπει το αρχείο των μετρήσεων (--data ΑΡΧΕΙΟ)</source>
        <translation>fit: the file of measurements is missing (--data FILE)</translation>
    </message>
    <message>
        <source>--screen-distance: αναμένεται αριθμός μεγαλύτερος από 0 με μονάδα mm, cm ή m, δόθηκε «%1»</source>
        <translation>--screen-distance: a number greater than 0 with a unit of mm, cm or m expected, “%1” given</translation>
    </message>
    <message>
        <source>--free: το παράθυρο %1 προσαρμόζει μόνο %2, όχι «%3»</source>
        <translation>--free: the window %1 fits only %2, not “%3”</translation>
    </message>
    <message>
        <source>--format: «%1» δεν είναι ένα από text, json</source>
        <translation>--format: “%1” is not one of text, json</translation>
    </message>
    <message>
        <source>fit: οι μετρήσεις δίνουν θέσεις πάνω στην οθόνη· δώστε και την απόσταση σχισμής-οθόνης (--screen-distance, π.χ. 1000mm)</source>
        <translation>fit: the measurements are positions on the screen; give the slit-screen distance too (--screen-distance, e.g. 1000mm)</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Αύξηση</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Μείωση</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>Descriptions</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 και %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>%1 %2, από %3 έως %4.</source>
        <translation>%1 %2, from %3 to %4.</translation>
    </message>
    <message>
        <source>%1 στις %2.</source>
        <translation>%1 at %2.</translation>
    </message>
    <message>
        <source>%1: δεν έχει σχεδιαστεί καμπύλη.</source>
        <translation>%1: no curve has been drawn.</translation>
    </message>
    <message>
        <source>%1: μέγιστο %2 στις %3.</source>
        <translation>%1: maximum %2 at %3.</translation>
    </message>
    <message>
        <source>Κανένας μηδενισμός.</source>
        <translation>No zeros.</translation>
    </message>
</context>
<context>
    <name>DesignedValues</name>
    <message>
        <source>Αρχικές τιμές</source>
        <translation>Initial Values</translation>
    </message>
</context>
<context>
    <name>DiffractionReadout</name>
    <message>
        <source>m = ±%1 στις ±%2</source>
        <translation>m = ±%1 at ±%2</translation>
    </message>
    <message>
        <source>m = %1 στις %2</source>
        <translation>m = %1 at %2</translation>
    </message>
    <message>
        <source>Κανένα μέγιστο συμβολής στο διάστημα.</source>
        <translation>No interference maxima in the range.</translation>
    </message>
    <message>
        <source>%1 μέγιστα συμβολής (D·ημθ = mλ), για m από %2 έως %3.</source>
        <translation>%1 interference maxima (D·sinθ = mλ), for m from %2 to %3.</translation>
    </message>
    <message>
        <source>Μέγιστα συμβολής (D·ημθ = mλ) για %1.</source>
        <translation>Interference maxima (D·sinθ = mλ) for %1.</translation>
    </message>
    <message>
        <source>Στον κεντρικό λοβό της περίθλασης, ως ±%1, πέφτει 1 μέγιστο συμβολής.</source>
        <translation>The central diffraction lobe, up to ±%1, holds 1 interference maximum.</translation>
    </message>
    <message>
        <source>Στον κεντρικό λοβό της περίθλασης, ως ±%1, πέφτουν %2 μέγιστα συμβολής.</source>
        <translation>The central diffraction lobe, up to ±%1, holds %2 interference maxima.</translation>
    </message>
    <message>
        <source>Λείπουν %1 τάξεις, τα πολλαπλάσια του %2, που πέφτουν σε ελάχιστα της περίθλασης από κάθε σχισμή (d·ημθ = kλ).</source>
        <translation>%1 orders are missing, the multiples of %2, which fall on diffraction minima of each slit (d·sinθ = kλ).</translation>
    </message>
    <message>
        <source>Λείπει η τάξη %1, που πέφτει σε ελάχιστο της περίθλασης από κάθε σχισμή (d·ημθ = kλ).</source>
        <translation>Order %1 is missing; it falls on a diffraction minimum of each slit (d·sinθ = kλ).</translation>
    </message>
    <message>
        <source>Λείπουν οι τάξεις %1, που πέφτουν σε ελάχιστα της περίθλασης από κάθε σχισμή (d·ημθ = kλ).</source>
        <translation>Orders %1 are missing; they fall on diffraction minima of each slit (d·sinθ = kλ).</translation>
    </message>
    <message>
        <source>θ</source>
        <translation>θ</translation>
    </message>
    <message>
        <source>I</source>
        <translation>I</translation>
    </message>
    <message>
        <source>Δεν έχει σχεδιαστεί καμπύλη.</source>
        <translation>No curve has been drawn.</translation>
    </message>
    <message>
        <source>θ από %1 έως %2.</source>
        <translation>θ from %1 to %2.</translation>
    </message>
    <message>
        <source>Μέγιστο I = %1 στις %2.</source>
        <translation>Maximum I = %1 at %2.</translation>
    </message>
    <message>
        <source>Κανένα μέγιστο μέσα στο διάστημα· η ένταση μεγαλώνει προς το άκρο %1.</source>
        <translation>No maximum inside the range; the intensity rises towards the end at %1.</translation>
    </message>
    <message>
        <source>Πάνω από %1 κροσσοί στο διάστημα, πάρα πολλοί για να απαριθμηθούν.</source>
        <translation>More than %1 fringes in the range, too many to list.</translation>
    </message>
    <message>
        <source>Πάνω από %1 ελάχιστα στο διάστημα, πάρα πολλά για να απαριθμηθούν.</source>
        <translation>More than %1 minima in the range, too many to list.</translation>
    </message>
    <message>
        <source>Ελάχιστο</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Ελάχιστα</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>ελάχιστα</source>
        <translation>minima</translation>
    </message>
    <message>
        <source>Κανένα ελάχιστο.</source>
        <translation>No minima.</translation>
    </message>
    <message>
        <source>Διάγραμμα της έντασης I(θ) ως προς τη γωνία θ</source>
        <translation>Intensity I(θ) against the angle θ</translation>
    </message>
    <message>
        <source>I (%1)</source>
        <translation>I (%1)</translation>
    </message>
</context>
<context>
    <name>DiffractionWindow</name>
    <message>
        <source>Το Θ min δεν μπορεί να είναι μεγαλύτερο ή ίσο με το Θ max!!</source>
        <translation>Θ min cannot be greater than or equal to Θ max!</translation>
    </message>
    <message>
        <source>Το Θ min και το Θ max πρέπει να βρίσκονται στο διάστημα -90 - 90!!</source>
        <translation>Θ min and Θ max must lie between -90 and 90!</translation>
    </message>
    <message>
        <source>I(θ)</source>
        <translation>I(θ)</translation>
    </message>
</context>
<context>
    <name>DoubleSlitHelp</name>
    <message>
        <source>Η σχετική ένταση I(θ) από δύο ίσες σχισμές, ως προς τη γωνία θ σε μοίρες: η καμπύλη περίθλασης μίας σχισμής (η περιβάλλουσα) επί τον όρο συμβολής των δύο. Επάνω ως καμπύλη, κάτω ως λωρίδα, πιο φωτεινή όπου η ένταση είναι μεγαλύτερη· 1 στο θ = 0.</source>
        <translation>The relative intensity I(θ) from two equal slits against the angle θ in degrees: the diffraction curve of one slit (the envelope) times the interference term of the two. Above as a curve, below as a strip, brighter where the intensity is higher; 1 at θ = 0.</translation>
    </message>
    <message>
        <source>I/I₀ = (ημ β / β)² · συν² γ</source>
        <translation>I/I₀ = (sin β / β)² · cos² γ</translation>
    </message>
    <message>
        <source>β = π d ημ θ / λ,   γ = π D ημ θ / λ</source>
        <translation>β = π d sin θ / λ,   γ = π D sin θ / λ</translation>
    </message>
    <message>
        <source>d: το πλάτος κάθε σχισμής· D: η απόσταση των δύο σχισμών, από κέντρο σε κέντρο· λ: το μήκος κύματος. Ο όρος συν² γ δίνει μέγιστα συμβολής όπου D ημ θ = mλ· η περιβάλλουσα μηδενίζεται όπου d ημ θ = nλ (n = ±1, ±2, …). Όπου ένα μέγιστο πέφτει σε μηδενισμό της περιβάλλουσας, όταν m = n·D/d, η τάξη m λείπει.</source>
        <translation>d: the width of each slit; D: the distance between the two slits, centre to centre; λ: the wavelength. The cos² γ term gives interference maxima where D sin θ = mλ; the envelope is zero where d sin θ = nλ (n = ±1, ±2, …). Where a maximum falls on a zero of the envelope, when m = n·D/d, order m is missing.</translation>
    </message>
    <message>
        <source>«λ =»: το μήκος κύματος της ακτινοβολίας.</source>
        <translation>“λ =”: the wavelength of the radiation.</translation>
    </message>
    <message>
        <source>«d =»: το πλάτος κάθε σχισμής· «D =»: η απόσταση των σχισμών, τουλάχιστον ίση με το d, αλλιώς οι σχισμές επικαλύπτονται. Τα λ, d και D στην ίδια μονάδα, όποια κι αν είναι.</source>
        <translation>“d =”: the width of each slit; “D =”: the distance between the slits, at least d, or the slits would overlap. λ, d and D in the same unit, whichever it is.</translation>
    </message>
    <message>
        <source>«min =», «max =»: η περιοχή σχεδίασης της γωνίας θ, σε μοίρες, από −90 έως 90· το min μικρότερο από το max.</source>
        <translation>“min =”, “max =”: the range of the angle θ drawn, in degrees, within −90 to 90; min less than max.</translation>
    </message>
    <message>
        <source>«Νέος Υπολογισμός», ή Return σε ένα πεδίο, σχεδιάζει με ό,τι γράφουν τα πεδία.</source>
        <translation>“New Calculation”, or Return in a field, draws with what the fields hold.</translation>
    </message>
    <message>
        <source>Με τις αρχικές τιμές (λ = 3, d = 5, D = 10, άρα D/d = 2) λείπει η δεύτερη τάξη, στις ±36,9°: εκεί ακριβώς μηδενίζεται η περιβάλλουσα (d ημ θ = λ).</source>
        <translation>With the first values (λ = 3, d = 5, D = 10, so D/d = 2) the second order, at ±36.9°, is missing: the envelope is zero right there (d sin θ = λ).</translation>
    </message>
    <message>
        <source>Βάλτε D = 15 (D/d = 3): η δεύτερη τάξη επανέρχεται και λείπει τώρα η τρίτη.</source>
        <translation>Set D = 15 (D/d = 3): the second order comes back and now the third is missing.</translation>
    </message>
    <message>
        <source>Διπλασιάστε το λ από 3 σε 6: πού πάνε τα μέγιστα; Απομακρύνονται από το κέντρο, το ημ θ καθενός διπλασιάζεται, και λιγότερες τάξεις χωρούν στην περιοχή.</source>
        <translation>Double λ from 3 to 6: where do the maxima go? Away from the centre: the sin θ of each doubles, and fewer orders fit in the range.</translation>
    </message>
</context>
<context>
    <name>DoubleSlitWindow</name>
    <message>
        <source>Το D πρέπει να είναι τουλάχιστον ίσο με το d, αλλιώς οι σχισμές επικαλύπτονται· δόθηκε D = %1, d = %2.</source>
        <translation>D must be at least d, or the slits overlap; given D = %1, d = %2.</translation>
    </message>
    <message>
        <source>Περίθλαση από διπλή σχισμή</source>
        <translation>Double-slit diffraction</translation>
    </message>
    <message>
        <source>Πλάτος της σχισμής</source>
        <translation>Width of the slit</translation>
    </message>
    <message>
        <source>μήκος κύματος της ακτινοβολίας</source>
        <translation>Wavelength of the radiation</translation>
    </message>
    <message>
        <source>Ελάχιστη γωνία περίθλασης</source>
        <translation>Minimum diffraction angle</translation>
    </message>
    <message>
        <source>Μέγιστη γωνία περίθλασης</source>
        <translation>Maximum diffraction angle</translation>
    </message>
    <message>
        <source>D =</source>
        <translation>D =</translation>
    </message>
    <message>
        <source>λ =</source>
        <translation>λ =</translation>
    </message>
    <message>
        <source>min =</source>
        <translation>min =</translation>
    </message>
    <message>
        <source>max =</source>
        <translation>max =</translation>
    </message>
    <message>
        <source>θ°</source>
        <translation>θ°</translation>
    </message>
    <message>
        <source>Απόσταση μεταξύ 2 σχισμών</source>
        <translation>Distance between the 2 slits</translation>
    </message>
    <message>
        <source>d =</source>
        <translation>d =</translation>
    </message>
    <message>
        <source>Θ min</source>
        <translation>Θ min</translation>
    </message>
    <message>
        <source>Θ max</source>
        <translation>Θ max</translation>
    </message>
    <message>
        <source>Πλάτος σχισμής περίθλασης</source>
        <translation>Diffraction slit width</translation>
    </message>
    <message>
        <source>Μήκος κύματος ακτινοβολίας</source>
        <translation>Radiation wavelength</translation>
    </message>
    <message>
        <source>Απόσταση σχισμών</source>
        <translation>Slit separation</translation>
    </message>
    <message>
        <source>Περιοχή σχεδίασης</source>
        <translation>Plotting range</translation>
    </message>
    <message>
        <source>θ (σε μοίρες)</source>
        <translation>θ (degrees)</translation>
    </message>
</context>
<context>
    <name>ExportFormats</name>
    <message>
        <source>ο φάκελος δεν δέχεται νέο αρχείο (%1)</source>
        <translation>the folder takes no new file (%1)</translation>
    </message>
    <message>
        <source>Δεν ήταν δυνατή η αποθήκευση του αρχείου %1: %2.</source>
        <translation>Could not save the file %1: %2.</translation>
    </message>
    <message>
        <source>δεν επιτρέπεται η εγγραφή εκεί</source>
        <translation>writing there is not permitted</translation>
    </message>
    <message>
        <source>ο δίσκος δέχεται μόνο ανάγνωση</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>ο δίσκος είναι γεμάτος</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>το αρχείο ξεπερνά το επιτρεπόμενο μέγεθος</source>
        <translation>the file is larger than allowed</translation>
    </message>
    <message>
        <source>υπάρχει φάκελος με αυτό το όνομα</source>
        <translation>a folder with this name exists</translation>
    </message>
    <message>
        <source>το όνομα είναι πολύ μεγάλο</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>σφάλμα εγγραφής (%1)</source>
        <translation>write error (%1)</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>ο φάκελος %1 δεν υπάρχει</source>
        <translation>the folder %1 does not exist</translation>
    </message>
</context>
<context>
    <name>FigureRecord</name>
    <message>
        <source>%1.</source>
        <translation>%1.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Κρατημένες καμπύλες για σύγκριση: %1.</source>
        <translation>Curves kept for comparison: %1.</translation>
    </message>
    <message>
        <source>Η στιγμή της κίνησης: t = %1 s.</source>
        <translation>The moment of the animation: t = %1 s.</translation>
    </message>
    <message>
        <source>Velorin %1.</source>
        <translation>Velorin %1.</translation>
    </message>
    <message>
        <source>Velorin %1· η ίδια εικόνα ξαναγίνεται με: %2</source>
        <translation>Velorin %1; the same picture is made again with: %2</translation>
    </message>
    <message>
        <source>Μετρήσεις από το αρχείο «%1» (%2 σημεία), που η εντολή δεν ξαναφέρνει.</source>
        <translation>Measured points from the file “%1” (%2 points), which the command does not bring back.</translation>
    </message>
</context>
<context>
    <name>FitCommand</name>
    <message>
        <source>μέγιστη ένταση</source>
        <translation>peak intensity</translation>
    </message>
    <message>
        <source>υπόβαθρο</source>
        <translation>background</translation>
    </message>
    <message>
        <source>κέντρο (θέση)</source>
        <translation>centre (position)</translation>
    </message>
    <message>
        <source>χ²ᵣ = %1, R² = %2, %3 σημεία
</source>
        <translation>χ²ᵣ = %1, R² = %2, %3 points
</translation>
    </message>
    <message>
        <source>κέντρο (γωνία)</source>
        <translation>centre (angle)</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Βοήθεια: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Τι σχεδιάζεται</source>
        <translation>What is drawn</translation>
    </message>
    <message>
        <source>Τα πεδία</source>
        <translation>The inputs</translation>
    </message>
    <message>
        <source>Δοκιμάστε</source>
        <translation>Things to try</translation>
    </message>
    <message>
        <source>Βοήθεια</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>InputReport</name>
    <message>
        <source>%1 πρέπει να είναι αριθμός· δόθηκε «%2».</source>
        <translation>%1 must be a number; “%2” was given.</translation>
    </message>
    <message>
        <source>%1 πρέπει να είναι μεγαλύτερη από το 0.</source>
        <translation>%1 must be greater than 0.</translation>
    </message>
    <message>
        <source>%1 πρέπει να είναι μεγαλύτερο από το 0.</source>
        <translation>%1 must be greater than 0.</translation>
    </message>
    <message>
        <source>%1 είναι πολύ μεγάλη για τον υπολογισμό· δόθηκε «%2».</source>
        <translation>%1 is too large for the calculation; “%2” was given.</translation>
    </message>
    <message>
        <source>%1 είναι πολύ μεγάλο για τον υπολογισμό· δόθηκε «%2».</source>
        <translation>%1 is too large for the calculation; “%2” was given.</translation>
    </message>
    <message>
        <source>Το Θ min</source>
        <translation>Θ min</translation>
    </message>
    <message>
        <source>Το Θ max</source>
        <translation>Θ max</translation>
    </message>
    <message>
        <source>Το d</source>
        <translation>d</translation>
    </message>
    <message>
        <source>Το D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>Το λ</source>
        <translation>λ</translation>
    </message>
    <message>
        <source>Η γωνία ανιχνευτή</source>
        <translation>The detector angle</translation>
    </message>
</context>
<context>
    <name>KeptCurves</name>
    <message>
        <source>Κράτηση καμπύλης</source>
        <translation>Keep Curve</translation>
    </message>
    <message>
        <source>Καθαρισμός</source>
        <translation>Clear Kept Curves</translation>
    </message>
    <message>
        <source>Κρατημένη καμπύλη για σύγκριση: %1.</source>
        <translation>Curve kept for comparison: %1.</translation>
    </message>
    <message>
        <source>%1· %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Κρατημένες καμπύλες για σύγκριση: %1.</source>
        <translation>Curves kept for comparison: %1.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Velorin  -  Αρχική Φόρμα</source>
        <translation>Velorin  -  Main Menu</translation>
    </message>
    <message>
        <source>Περίθλαση από απλή σχισμή</source>
        <translation>Single-slit diffraction</translation>
    </message>
    <message>
        <source>Περίθλαση από διπλή σχισμή</source>
        <translation>Double-slit diffraction</translation>
    </message>
    <message>
        <source>Στάσιμα κύματα</source>
        <translation>Standing waves</translation>
    </message>
    <message>
        <source>Radar Doppler</source>
        <translation>Radar Doppler</translation>
    </message>
    <message>
        <source>ΕΞΟΔΟΣ</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>Προγράμματα προσομοίωσης φαινομένων</source>
        <translation>Simulation programs for wave phenomena</translation>
    </message>
    <message>
        <source>του μαθήματος VELORIN</source>
        <translation>of the VELORIN course</translation>
    </message>
    <message>
        <source>Πόλωση</source>
        <translation>Polarization</translation>
    </message>
    <message>
        <source>Σχετικά</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <source>Πίνακες μετρήσεων (*.csv *.txt *.tsv *.dat)</source>
        <translation>Measurement tables (*.csv *.txt *.tsv *.dat)</translation>
    </message>
    <message>
        <source>Όλα τα αρχεία (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Απόσταση σχισμής – οθόνης</source>
        <translation>Slit–screen distance</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>L =</source>
        <translation>L =</translation>
    </message>
    <message>
        <source>Μονάδα</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Η απόσταση L πρέπει να είναι αριθμός μεγαλύτερος από 0.</source>
        <translation>The distance L must be a number greater than 0.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 είναι μεγαλύτερο από 32 MB: δεν είναι πίνακας μετρήσεων.</source>
        <translation>The file %1 is larger than 32 MB: it is no table of measurements.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν είναι αρχείο κειμένου.</source>
        <translation>The file %1 is not a text file.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν έχει γραμμές με αριθμούς.</source>
        <translation>The file %1 has no lines of numbers.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 έχει μία στήλη αριθμών· χρειάζονται δύο: θέση ή γωνία, και ένταση.</source>
        <translation>The file %1 has one column of numbers; two are needed: a position or angle, and an intensity.</translation>
    </message>
    <message>
        <source>Η γραμμή %2 του %1 έχει τιμή που δεν είναι αριθμός.</source>
        <translation>Line %2 of %1 has a value that is not a number.</translation>
    </message>
    <message>
        <source>Η γραμμή %2 του %1 έχει αβεβαιότητα που δεν είναι μεγαλύτερη από 0.</source>
        <translation>Line %2 of %1 has an uncertainty that is not greater than 0.</translation>
    </message>
    <message>
        <source>Το αρχείο %1 δεν διαβάζεται: %2.</source>
        <translation>The file %1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>Φόρτωση μετρήσεων</source>
        <translation>Load Measurements</translation>
    </message>
    <message>
        <source>Δεν έχουν φορτωθεί μετρήσεις για προσαρμογή.</source>
        <translation>No measurements are loaded to fit.</translation>
    </message>
    <message>
        <source>Τα σημεία (%1) δεν είναι περισσότερα από τις ελεύθερες παραμέτρους (%2)· τίποτα δεν άλλαξε.</source>
        <translation>The points (%1) are no more than the free parameters (%2); nothing has changed.</translation>
    </message>
    <message>
        <source>Η προσαρμογή δεν συνέκλινε· τίποτα δεν άλλαξε.</source>
        <translation>The fit did not converge; nothing has changed.</translation>
    </message>
    <message>
        <source>η μέγιστη ένταση</source>
        <translation>the peak intensity</translation>
    </message>
    <message>
        <source>το υπόβαθρο</source>
        <translation>the background</translation>
    </message>
    <message>
        <source>το κέντρο</source>
        <translation>the centre</translation>
    </message>
    <message>
        <source>Οι μετρήσεις δεν αρκούν για να προσδιοριστεί %1· τίποτα δεν άλλαξε.</source>
        <translation>The measurements cannot decide %1; nothing has changed.</translation>
    </message>
    <message>
        <source>Η προσαρμογή δεν ξεκινά από τις τιμές των πεδίων· τίποτα δεν άλλαξε.</source>
        <translation>The fit cannot start from the values in the fields; nothing has changed.</translation>
    </message>
    <message>
        <source>□ %1 σημείο</source>
        <translation>□ %1 point</translation>
    </message>
    <message>
        <source>□ %1 σημεία</source>
        <translation>□ %1 points</translation>
    </message>
    <message>
        <source>, %1 εκτός</source>
        <translation>, %1 outside</translation>
    </message>
    <message>
        <source>1 γραμμή αγνοήθηκε</source>
        <translation>1 line ignored</translation>
    </message>
    <message>
        <source>%1 γραμμές αγνοήθηκαν</source>
        <translation>%1 lines ignored</translation>
    </message>
    <message>
        <source>%1 από %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>; χ²ᵣ = %1, R² = %2</source>
        <translation>; χ²ᵣ = %1, R² = %2</translation>
    </message>
    <message>
        <source>Μετρήσεις από το %1: %2 σημεία.</source>
        <translation>Measurements from %1: %2 points.</translation>
    </message>
    <message>
        <source>1 γραμμή αγνοήθηκε.</source>
        <translation>1 line was ignored.</translation>
    </message>
    <message>
        <source>%1 γραμμές αγνοήθηκαν.</source>
        <translation>%1 lines were ignored.</translation>
    </message>
    <message>
        <source>Διαβάστηκε το %1 από %2 σειρές μετρήσεων.</source>
        <translation>%1 of %2 runs was read.</translation>
    </message>
    <message>
        <source>Προσαρμογή: %1· χ²ᵣ = %2, R² = %3, %4 σημεία.</source>
        <translation>Fit: %1; χ²ᵣ = %2, R² = %3, %4 points.</translation>
    </message>
    <message>
        <source>Φόρτωση μετρήσεων…</source>
        <translation>Load Measurements…</translation>
    </message>
    <message>
        <source>Προσαρμογή</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Καθαρισμός μετρήσεων</source>
        <translation>Clear Measurements</translation>
    </message>
    <message>
        <source>Οι τιμές των πεδίων δεν είναι ακόμη δεκτές: διορθώστε τις πρώτα.</source>
        <translation>The values in the fields cannot be used yet: correct them first.</translation>
    </message>
    <message>
        <source>μέτρηση</source>
        <translation>measurement</translation>
    </message>
    <message>
        <source>δεν υπάρχει</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>δεν επιτρέπεται η ανάγνωσή του</source>
        <translation>reading it is not permitted</translation>
    </message>
    <message>
        <source>%1 (σταθερό)</source>
        <translation>%1 (held)</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Σφάλμα</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Εντάξει</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PolarizationHelp</name>
    <message>
        <source>Η σχετική ένταση I(Θ) / Imax πίσω από τον αναλυτή, ως προς τη γωνία Θ του αναλυτή από 0° έως 180°, για τη γωνία ανιχνευτή θd που δίνετε. Η καμπύλη διαιρείται με το μεγαλύτερο δείγμα της, ώστε η κορυφή της να είναι 1.</source>
        <translation>The relative intensity I(Θ) / Imax behind the analyser against the analyser&apos;s angle Θ from 0° to 180°, for the detector angle θd you give. The curve is divided by its largest sample, so that its peak is 1.</translation>
    </message>
    <message>
        <source>I(Θ) / Imax = ημ²Θ · ημ²(Θ − θd) / Imax</source>
        <translation>I(Θ) / Imax = sin²Θ · sin²(Θ − θd) / Imax</translation>
    </message>
    <message>
        <source>Θ: η γωνία του αναλυτή, στον οριζόντιο άξονα· θd: η γωνία του ανιχνευτή· Imax: η μεγαλύτερη τιμή του ημ²Θ · ημ²(Θ − θd) στα δείγματα. Η ένταση μηδενίζεται στο Θ = 0°, στο 180° και στο Θ = θd· τα μέγιστα πέφτουν στο Θ = θd/2 και θd/2 + 90°. Η καμπύλη έχει 100 δείγματα, από −1° έως 177,2° ανά 1,8°.</source>
        <translation>Θ: the analyser&apos;s angle, on the horizontal axis; θd: the detector&apos;s angle; Imax: the largest value of sin²Θ · sin²(Θ − θd) over the samples. The intensity is zero at Θ = 0°, at 180° and at Θ = θd; the maxima fall at Θ = θd/2 and θd/2 + 90°. The curve has 100 samples, from −1° to 177.2° in steps of 1.8°.</translation>
    </message>
    <message>
        <source>«ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ»: η θd σε μοίρες. Δέχεται κάθε αριθμό και τον παίρνει modulo 180°· τα βελάκια πάνε από 0 έως 180 ανά 1.</source>
        <translation>“DETECTOR ANGLE”: θd in degrees. Any number is taken, modulo 180°; the arrows go from 0 to 180 in steps of 1.</translation>
    </message>
    <message>
        <source>«ΥΠΟΛΟΓΙΣΜΟΣ», ή Return στο πεδίο, σχεδιάζει με τη γωνία του πεδίου.</source>
        <translation>“CALCULATE”, or Return in the field, draws with the field&apos;s angle.</translation>
    </message>
    <message>
        <source>θd = 0: η καμπύλη είναι ημ⁴Θ, με ένα μόνο μέγιστο στις 90°.</source>
        <translation>θd = 0: the curve is sin⁴Θ, with a single maximum at 90°.</translation>
    </message>
    <message>
        <source>θd = 90: δύο ίσα μέγιστα, στις 45° και στις 135°, και μηδέν στις 90°.</source>
        <translation>θd = 90: two equal maxima, at 45° and at 135°, and zero at 90°.</translation>
    </message>
    <message>
        <source>θd = 45: το μεγάλο μέγιστο πάει στις 112,5° και ένα μικρό μένει στις 22,5°· θd = 180 δίνει ξανά την καμπύλη του 0.</source>
        <translation>θd = 45: the high maximum moves to 112.5° and a small one stays at 22.5°; θd = 180 gives the curve of 0 again.</translation>
    </message>
</context>
<context>
    <name>PolarizationReadout</name>
    <message>
        <source>Θ από %1 έως %2.</source>
        <translation>Θ from %1 to %2.</translation>
    </message>
    <message>
        <source>Μέγιστο I/Imax = %1 στις %2.</source>
        <translation>Maximum I/Imax = %1 at %2.</translation>
    </message>
    <message>
        <source>Μέγιστα I/Imax = %1 στις %2.</source>
        <translation>Maxima I/Imax = %1 at %2.</translation>
    </message>
    <message>
        <source>Τοπικό μέγιστο I/Imax = %1 στις %2.</source>
        <translation>Local maximum I/Imax = %1 at %2.</translation>
    </message>
    <message>
        <source>Ελάχιστο</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Ελάχιστα</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>ελάχιστα</source>
        <translation>minima</translation>
    </message>
    <message>
        <source>Κανένα ελάχιστο.</source>
        <translation>No minima.</translation>
    </message>
</context>
<context>
    <name>PolarizationWindow</name>
    <message>
        <source>Πόλωση</source>
        <translation>Polarization</translation>
    </message>
    <message>
        <source>ΥΠΟΛΟΓΙΣΜΟΣ</source>
        <translation>CALCULATE</translation>
    </message>
    <message>
        <source>Γωνία Ανιχνευτή</source>
        <translation>Detector Angle</translation>
    </message>
    <message>
        <source>ΓΩΝΙΑ ΑΝΙΧΝΕΥΤΗ</source>
        <translation>DETECTOR ANGLE</translation>
    </message>
    <message>
        <source>Διάγραμμα της έντασης I(Θ) / Imax ως προς τη γωνία Θ</source>
        <translation>Intensity I(Θ) / Imax against the angle Θ</translation>
    </message>
    <message>
        <source>Δεν έχει σχεδιαστεί καμπύλη.</source>
        <translation>No curve has been drawn.</translation>
    </message>
    <message>
        <source>Θ (σε μοίρες)</source>
        <translation>Θ (degrees)</translation>
    </message>
    <message>
        <source>I(Θ) / Imax</source>
        <translation>I(Θ) / Imax</translation>
    </message>
    <message>
        <source>Θ</source>
        <translation>Θ</translation>
    </message>
    <message>
        <source>I/Imax</source>
        <translation>I/Imax</translation>
    </message>
    <message>
        <source>γωνία ανιχνευτή %1°</source>
        <translation>detector angle %1°</translation>
    </message>
    <message>
        <source>I/Imax (%1)</source>
        <translation>I/Imax (%1)</translation>
    </message>
    <message>
        <source>θd</source>
        <translation>θd</translation>
    </message>
    <message>
        <source>γωνία ανιχνευτή</source>
        <translation>detector angle</translation>
    </message>
</context>
<context>
    <name>RadarDopplerHelp</name>
    <message>
        <source>Ένας στόχος πλησιάζει το ραντάρ με ταχύτητα υ. Το ραντάρ εκπέμπει f = 10 GHz (λ = c/f = 3 cm)· η ηχώ που επιστρέφει έχει λίγο μεγαλύτερη συχνότητα f&apos;. Τρία πάνελ σε κίνηση: επάνω το εκπεμπόμενο κύμα, στη μέση το ανακλώμενο, που τρέχει αντίθετα, και κάτω το συνιστάμενο, το άθροισμά τους. Τα δύο πρώτα δείχνουν x από 0 έως 0,5 m, το συνιστάμενο όσο μήκος επιλέξετε.</source>
        <translation>A target closes in on the radar at speed v. The radar emits f = 10 GHz (λ = c/f = 3 cm); the echo that returns has a slightly higher frequency f&apos;. Three moving panels: above the emitted wave, in the middle the reflected one, running the other way, and below the resultant, their sum. The first two show x from 0 to 0.5 m, the resultant the length you choose.</translation>
    </message>
    <message>
        <source>f&apos; = f · (1 + 2υ/c),   c = 3·10⁸ m/s</source>
        <translation>f&apos; = f · (1 + 2v/c),   c = 3·10⁸ m/s</translation>
    </message>
    <message>
        <source>Είναι η πρώτη τάξη του f&apos; = f (c + υ)/(c − υ), από τον οποίο διαφέρει λιγότερο από 10⁻¹² f ως τα 500 km/h· το παράθυρο υπολογίζει και δείχνει την πρώτη μορφή.</source>
        <translation>This is the first order of f&apos; = f (c + v)/(c − v), from which it differs by less than 10⁻¹² f up to 500 km/h; the window computes and shows the first form.</translation>
    </message>
    <message>
        <source>y₁ = ημ(kx − ωt),   y₂ = ημ(k&apos;x + ω&apos;t),   y = y₁ + y₂</source>
        <translation>y₁ = sin(kx − ωt),   y₂ = sin(k&apos;x + ω&apos;t),   y = y₁ + y₂</translation>
    </message>
    <message>
        <source>k = 2πf/c και ω = 2πf για το εκπεμπόμενο, k&apos; και ω&apos; από το f&apos; για το ανακλώμενο. Αφού f&apos; ≠ f, το συνιστάμενο κύμα παρουσιάζει διακρότημα: μια περιβάλλουσα που μηδενίζεται ανά c/(f&apos; − f) κατά μήκος του x. Στα 0,5 m δεν φαίνεται· στα 100 km και πάνω φαίνεται η περιβάλλουσα.</source>
        <translation>k = 2πf/c and ω = 2πf for the emitted wave, k&apos; and ω&apos; from f&apos; for the reflected one. As f&apos; ≠ f, the resultant shows a beat: an envelope that falls to zero every c/(f&apos; − f) along x. Over 0.5 m it does not show; over 100 km and more the envelope shows.</translation>
    </message>
    <message>
        <source>«υ =»: η ταχύτητα του στόχου προς το ραντάρ, σε km/h, από 0 έως 500 ανά 10, με τα βελάκια ή τα πλήκτρα Πάνω και Κάτω.</source>
        <translation>“v =”: the target&apos;s speed towards the radar, in km/h, from 0 to 500 in steps of 10, with the arrows or the Up and Down keys.</translation>
    </message>
    <message>
        <source>«f =»: η εκπεμπόμενη συχνότητα, σταθερή, σε GHz· «f&apos; =»: η συχνότητα της ηχούς, σε GHz, όπως την υπολογίζει το παράθυρο.</source>
        <translation>“f =”: the emitted frequency, fixed, in GHz; “f&apos; =”: the echo&apos;s frequency, in GHz, as the window computes it.</translation>
    </message>
    <message>
        <source>«Μήκος σχεδίασης οριζόντιου άξονα συνιστάμενου κύματος»: 0,5 m, 100 km, 500 km ή 1000 km. Κάθε αλλαγή ξεκινά την κίνηση από την αρχή.</source>
        <translation>“Horizontal extent of the resultant wave”: 0.5 m, 100 km, 500 km or 1000 km. Every change starts the motion again.</translation>
    </message>
    <message>
        <source>Στα 0 km/h το f&apos; ισούται με το f: το συνιστάμενο είναι στάσιμο κύμα, με δεσμούς ανά λ/2 = 1,5 cm.</source>
        <translation>At 0 km/h f&apos; equals f: the resultant is a standing wave, with nodes every λ/2 = 1.5 cm.</translation>
    </message>
    <message>
        <source>Στα 500 km/h επιλέξτε 100 km: οι μηδενισμοί της περιβάλλουσας απέχουν 32,4 km. Μισή ταχύτητα, 250 km/h: η απόσταση διπλασιάζεται, 64,8 km.</source>
        <translation>At 500 km/h choose 100 km: the envelope&apos;s zeros lie 32.4 km apart. Half the speed, 250 km/h: the distance doubles, 64.8 km.</translation>
    </message>
    <message>
        <source>Δείτε το f&apos;: κάθε 10 km/h προσθέτουν περίπου 185 Hz, αφού f&apos; − f = 2υf/c.</source>
        <translation>Watch f&apos;: every 10 km/h add about 185 Hz, since f&apos; − f = 2vf/c.</translation>
    </message>
</context>
<context>
    <name>RadarDopplerWindow</name>
    <message>
        <source>Radar Doppler</source>
        <translation>Radar Doppler</translation>
    </message>
    <message>
        <source>υ =</source>
        <translation>v =</translation>
    </message>
    <message>
        <source>km/h</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>f =</source>
        <translation>f =</translation>
    </message>
    <message>
        <source>GHz</source>
        <translation>GHz</translation>
    </message>
    <message>
        <source>f&apos; =</source>
        <translation>f&apos; =</translation>
    </message>
    <message>
        <source>Μήκος σχεδίασης οριζόντιου άξονα συνιστάμενου κύματος</source>
        <translation>Horizontal extent of the resultant wave</translation>
    </message>
    <message>
        <source>Ταχύτητα στόχου</source>
        <translation>Target speed</translation>
    </message>
    <message>
        <source>Εκπεμπόμενη ακτινοβολία</source>
        <translation>Emitted radiation</translation>
    </message>
    <message>
        <source>Ανακλώμενη ακτινοβολία</source>
        <translation>Reflected radiation</translation>
    </message>
    <message>
        <source>Εκπεμπόμενο Κύμα</source>
        <translation>Emitted Wave</translation>
    </message>
    <message>
        <source>Ανακλώμενο Κύμα</source>
        <translation>Reflected Wave</translation>
    </message>
    <message>
        <source>Συνιστάμενο Κύμα</source>
        <translation>Resultant Wave</translation>
    </message>
    <message>
        <source>Η ταχύτητα πρέπει να είναι ακέραιος αριθμός από %1 έως %2 km/h· δόθηκε «%3».</source>
        <translation>The speed must be a whole number from %1 to %2 km/h; “%3” was given.</translation>
    </message>
    <message>
        <source>Ταχύτητα αντικειμένου</source>
        <translation>Speed of the target</translation>
    </message>
    <message>
        <source>Συχνότητα Προσπίπτωντος κύματος</source>
        <translation>Incident wave frequency</translation>
    </message>
    <message>
        <source>Συχνότητα ανακλώμενου κύματος</source>
        <translation>Reflected wave frequency</translation>
    </message>
    <message>
        <source>Εκπεμπόμενο, ανακλώμενο και συνιστάμενο κύμα</source>
        <translation>Emitted, reflected and resultant wave</translation>
    </message>
    <message>
        <source>x από %1 έως %2%3</source>
        <translation>x from %1 to %2%3</translation>
    </message>
    <message>
        <source>Σημείο μηδενισμού</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Σημεία μηδενισμού</source>
        <translation>Zeros</translation>
    </message>
    <message>
        <source>σημεία μηδενισμού</source>
        <translation>zeros</translation>
    </message>
    <message>
        <source>Εκπεμπόμενο και ανακλώμενο κύμα για %1, συνιστάμενο για %2, πλάτος από −2 έως 2, ταχύτητα στόχου %3 km/h, τη στιγμή t = 0. %4</source>
        <translation>Emitted and reflected waves for %1, resultant for %2, amplitude from −2 to 2, target speed %3 km/h, at time t = 0. %4</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Εκπεμπόμενο</source>
        <translation>Emitted</translation>
    </message>
    <message>
        <source>Ανακλώμενο</source>
        <translation>Reflected</translation>
    </message>
    <message>
        <source>Συνιστάμενο</source>
        <translation>Resultant</translation>
    </message>
    <message>
        <source>υ</source>
        <translation>v</translation>
    </message>
    <message>
        <source>μήκος του άξονα</source>
        <translation>axis length</translation>
    </message>
</context>
<context>
    <name>SingleSlitHelp</name>
    <message>
        <source>Η σχετική ένταση I(θ) της περίθλασης Fraunhofer από μία σχισμή, ως προς τη γωνία περίθλασης θ σε μοίρες: επάνω ως καμπύλη, κάτω ως λωρίδα, πιο φωτεινή όπου η ένταση είναι μεγαλύτερη. Η ένταση είναι 1 στο θ = 0.</source>
        <translation>The relative intensity I(θ) of Fraunhofer diffraction by one slit against the diffraction angle θ in degrees: above as a curve, below as a strip, brighter where the intensity is higher. The intensity is 1 at θ = 0.</translation>
    </message>
    <message>
        <source>I/I₀ = (ημ β / β)²,   β = π d ημ θ / λ</source>
        <translation>I/I₀ = (sin β / β)²,   β = π d sin θ / λ</translation>
    </message>
    <message>
        <source>d: το πλάτος της σχισμής· λ: το μήκος κύματος· θ: η γωνία περίθλασης· I₀: η ένταση στο θ = 0. Η ένταση μηδενίζεται όπου d ημ θ = mλ, για m = ±1, ±2, …</source>
        <translation>d: the width of the slit; λ: the wavelength; θ: the diffraction angle; I₀: the intensity at θ = 0. The intensity is zero where d sin θ = mλ, for m = ±1, ±2, …</translation>
    </message>
    <message>
        <source>«λ =»: το μήκος κύματος της ακτινοβολίας.</source>
        <translation>“λ =”: the wavelength of the radiation.</translation>
    </message>
    <message>
        <source>«d =»: το πλάτος της σχισμής, στην ίδια μονάδα με το λ, όποια κι αν είναι: μετράει μόνο ο λόγος d/λ.</source>
        <translation>“d =”: the width of the slit, in the same unit as λ, whichever it is: only the ratio d/λ counts.</translation>
    </message>
    <message>
        <source>«min =», «max =»: η περιοχή σχεδίασης της γωνίας θ, σε μοίρες, από −90 έως 90· το min μικρότερο από το max.</source>
        <translation>“min =”, “max =”: the range of the angle θ drawn, in degrees, within −90 to 90; min less than max.</translation>
    </message>
    <message>
        <source>«Νέος Υπολογισμός», ή Return σε ένα πεδίο, σχεδιάζει με ό,τι γράφουν τα πεδία· τα βελάκια ενός πεδίου το αλλάζουν κατά 1.</source>
        <translation>“New Calculation”, or Return in a field, draws with what the fields hold; a field&apos;s arrows change it by 1.</translation>
    </message>
    <message>
        <source>Διπλασιάστε το λ από 2 σε 4, με d = 6: πού πάνε τα ελάχιστα; Τα πρώτα απομακρύνονται από ±19,5° σε ±41,8° (ημ θ = λ/d). Με λ = 8, μεγαλύτερο από το d, δεν μένει κανένα.</source>
        <translation>Double λ from 2 to 4, with d = 6: where do the minima go? The first move out from ±19.5° to ±41.8° (sin θ = λ/d). With λ = 8, larger than d, none is left.</translation>
    </message>
    <message>
        <source>Διπλασιάστε μαζί λ και d (8 και 12): η καμπύλη δεν αλλάζει, γιατί μετράει μόνο ο λόγος d/λ. Με «Κράτηση καμπύλης» (Ctrl+K) η προηγούμενη μένει για σύγκριση.</source>
        <translation>Double λ and d together (8 and 12): the curve does not change, as only the ratio d/λ counts. With “Keep Curve” (Ctrl+K) the one before stays to compare.</translation>
    </message>
    <message>
        <source>Βάλτε d ίσο με λ, στην περιοχή −90 έως 90: τα πρώτα ελάχιστα πέφτουν στις ±90°.</source>
        <translation>Set d equal to λ, over −90 to 90: the first minima fall at ±90°.</translation>
    </message>
</context>
<context>
    <name>SingleSlitWindow</name>
    <message>
        <source>Περίθλαση από απλή σχισμή</source>
        <translation>Single-slit diffraction</translation>
    </message>
    <message>
        <source>Πλάτος της σχισμής</source>
        <translation>Width of the slit</translation>
    </message>
    <message>
        <source>Μήκος κύματος της ακτινοβολίας</source>
        <translation>Wavelength of the radiation</translation>
    </message>
    <message>
        <source>Ελάχιστη γωνία περίθλασης</source>
        <translation>Minimum diffraction angle</translation>
    </message>
    <message>
        <source>Μέγιστη γωνία περίθλασης</source>
        <translation>Maximum diffraction angle</translation>
    </message>
    <message>
        <source>d =</source>
        <translation>d =</translation>
    </message>
    <message>
        <source>λ =</source>
        <translation>λ =</translation>
    </message>
    <message>
        <source>min =</source>
        <translation>min =</translation>
    </message>
    <message>
        <source>max =</source>
        <translation>max =</translation>
    </message>
    <message>
        <source>θ</source>
        <translation>θ</translation>
    </message>
    <message>
        <source>Θ min</source>
        <translation>Θ min</translation>
    </message>
    <message>
        <source>Θ max</source>
        <translation>Θ max</translation>
    </message>
    <message>
        <source>Μήκος κύματος ακτινοβολίας</source>
        <translation>Radiation wavelength</translation>
    </message>
    <message>
        <source>Πλάτος σχισμής περίθλασης</source>
        <translation>Diffraction slit width</translation>
    </message>
    <message>
        <source>Περιοχή σχεδίασης</source>
        <translation>Plotting range</translation>
    </message>
    <message>
        <source>θ σε μοίρες</source>
        <translation>θ in degrees</translation>
    </message>
</context>
<context>
    <name>StandingWavesHelp</name>
    <message>
        <source>Τρία πάνελ σε κίνηση, το ένα κάτω από το άλλο: επάνω το οδεύον κύμα, που τρέχει προς το αριστερό άκρο, στη μέση η ανάκλασή του, που τρέχει προς τα δεξιά, και κάτω το άθροισμά τους, το στάσιμο κύμα. Ο άξονας x πάει από 0 έως 5, στη μονάδα του λ· το πλάτος από −2 έως 2.</source>
        <translation>Three moving panels, one under the other: above the travelling wave, which runs towards the left end, in the middle its reflection, which runs to the right, and below their sum, the standing wave. The x axis runs from 0 to 5, in the unit of λ; the amplitude from −2 to 2.</translation>
    </message>
    <message>
        <source>y₁ = ημ(−kx − ωt),   y₂ = ημ(−kx + ωt),   k = 2π/λ</source>
        <translation>y₁ = sin(−kx − ωt),   y₂ = sin(−kx + ωt),   k = 2π/λ</translation>
    </message>
    <message>
        <source>y = y₁ + y₂ = −2 ημ(kx) συν(ωt)</source>
        <translation>y = y₁ + y₂ = −2 sin(kx) cos(ωt)</translation>
    </message>
    <message>
        <source>Το στάσιμο κύμα δεν τρέχει: κάθε σημείο x ταλαντώνεται επί τόπου με πλάτος 2|ημ kx|. Δεσμοί, όπου y = 0 πάντα, στο x = 0 και σε κάθε πολλαπλάσιο του λ/2· κοιλίες στη μέση ανάμεσά τους. Το ω έχει εδώ την ίδια τιμή με το k, άρα ένα μικρότερο λ ταλαντώνεται και πιο γρήγορα.</source>
        <translation>The standing wave does not run: each point x oscillates in place with amplitude 2|sin kx|. Nodes, where y = 0 always, at x = 0 and at every multiple of λ/2; antinodes halfway between them. Here ω has the same value as k, so a shorter λ also oscillates faster.</translation>
    </message>
    <message>
        <source>«λ =»: το μήκος κύματος, από 0,5 έως 5, στη μονάδα του x. Έξω από αυτό ένα μήνυμα το λέει και τα κύματα τρέχουν με λ = 1.</source>
        <translation>“λ =”: the wavelength, from 0.5 to 5, in the unit of x. Outside it a message says so and the waves run with λ = 1.</translation>
    </message>
    <message>
        <source>«Έναρξη», ή Return στο πεδίο, ξεκινά τα κύματα από t = 0 με το λ του πεδίου· «Παύση» τα σταματά όπως είναι.</source>
        <translation>“Start”, or Return in the field, starts the waves from t = 0 with the field&apos;s λ; “Pause” stops them as they are.</translation>
    </message>
    <message>
        <source>Με λ = 1 μετρήστε τους δεσμούς: 11 από το 0 ως το 5, ανά 0,5 = λ/2. Διπλασιάστε το λ: πού πάνε οι δεσμοί; Απέχουν τώρα 1 και είναι 6.</source>
        <translation>With λ = 1 count the nodes: 11 from 0 to 5, every 0.5 = λ/2. Double λ: where do the nodes go? They now lie 1 apart, and there are 6.</translation>
    </message>
    <message>
        <source>Πατήστε «Παύση» και συγκρίνετε τα πάνελ: σε κάθε x η κάτω καμπύλη είναι το άθροισμα των δύο επάνω· σε έναν δεσμό τα δύο κύματα είναι πάντα αντίθετα.</source>
        <translation>Press “Pause” and compare the panels: at every x the lower curve is the sum of the two above; at a node the two waves are always opposite.</translation>
    </message>
    <message>
        <source>Βάλτε λ = 0,5 και μετά λ = 5: 21 δεσμοί και έπειτα 3 (στο 0, 2,5 και 5).</source>
        <translation>Set λ = 0.5, then λ = 5: 21 nodes, then 3 (at 0, 2.5 and 5).</translation>
    </message>
</context>
<context>
    <name>StandingWavesWindow</name>
    <message>
        <source>Οδεύων Κύμα</source>
        <translation>Travelling Wave</translation>
    </message>
    <message>
        <source>Ανακλώμενο Κύμα</source>
        <translation>Reflected Wave</translation>
    </message>
    <message>
        <source>Στάσιμο Κύμα</source>
        <translation>Standing Wave</translation>
    </message>
    <message>
        <source>Στάσιμα  Κύματα</source>
        <translation>Standing Waves</translation>
    </message>
    <message>
        <source>Μήκος κύματος ακτινοβολίας</source>
        <translation>Radiation wavelength</translation>
    </message>
    <message>
        <source>λ =</source>
        <translation>λ =</translation>
    </message>
    <message>
        <source>Μήκος Κύματος</source>
        <translation>Wavelength</translation>
    </message>
    <message>
        <source>Έναρξη</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Παύση</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Οδεύων, ανακλώμενο και στάσιμο κύμα</source>
        <translation>Travelling, reflected and standing wave</translation>
    </message>
    <message>
        <source>Δεν έχει σχεδιαστεί καμπύλη.</source>
        <translation>No curve has been drawn.</translation>
    </message>
    <message>
        <source>Δεσμός</source>
        <translation>Node</translation>
    </message>
    <message>
        <source>Δεσμοί</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>δεσμοί</source>
        <translation>nodes</translation>
    </message>
    <message>
        <source>Τρία κύματα για x από %1 έως %2, πλάτος από −2 έως 2, λ = %3, τη στιγμή t = 0. %4</source>
        <translation>Three waves for x from %1 to %2, amplitude from −2 to 2, λ = %3, at time t = 0. %4</translation>
    </message>
    <message>
        <source>Το λ πρέπει να είναι στο διάστημα 0.5 - 5.0 για να φαίνονται σωστά τα κύματα</source>
        <translation>λ must lie between 0.5 and 5.0 for the waves to show correctly.</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Οδεύον</source>
        <translation>Travelling</translation>
    </message>
    <message>
        <source>Ανακλώμενο</source>
        <translation>Reflected</translation>
    </message>
    <message>
        <source>Στάσιμο</source>
        <translation>Standing</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Velorin · Προσομοιώσεις κυματικών φαινομένων</source>
        <translation>Velorin · Wave phenomena simulations</translation>
    </message>
    <message>
        <source>Νέος Υπολογισμός</source>
        <translation>New Calculation</translation>
    </message>
    <message>
        <source>ΕΞΟΔΟΣ</source>
        <translation>EXIT</translation>
    </message>
</context>
<context>
    <name>Zoom</name>
    <message>
        <source>Μεγέθυνση</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Σμίκρυνση</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Κανονικό μέγεθος</source>
        <translation>Actual Size</translation>
    </message>
</context>
</TS>
