/*
 * Registers the engine's interface components for RegisterEngineTypes. HitArea comes from the
 * input folder and Label from the text folder, but both are listed here with the widgets, so
 * neither has a registration function of its own topic.
 */
#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "engine/input/HitArea.h"
#include "engine/text/Label.h"
#include "engine/widgets/Anchor.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/CenterOnClick.h"
#include "engine/widgets/Draggable.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/ScrollBar.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Typewriter.h"

using namespace engine;

void RegisterEngineWidgetsTypes() {
    RegisterComponents<Anchor, Button, CenterOnChild, CenterOnClick, Draggable, Grid, HitArea, Label, Panel,
                       PointerEvents, ProgressBar, ScrollBar, ScrollView, Slider, Typewriter>();
}
