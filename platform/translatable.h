#pragma once
// Marks a text that a person reads, where it is defined without Qt (models,
// tables): the text stays as written, and the translation tools collect it
// under `context`. Translate it where it is shown, with kit::Tr and the same
// context.
#define VELORIN_TR_NOOP(context, text) text
