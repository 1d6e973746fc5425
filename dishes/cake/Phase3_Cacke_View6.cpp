#include "dishes/cake/Phase3_Cacke_View6.h"

#include <string>

#include "app/game_state.h"
#include "dishes/cake/cake_state.h"
#include "menus/Setting_Panel.h"

kk::WeakRef<Setting_Panel> st4;

bool Phase3_Cacke_View6::init() {
    // The advertisement comes before any picture; lockscene 5 opens every dish.
    if (!beginConclusion("cake"))
        return false;
    Phase_Selection = 3;
    cacke_panel_selection = 1;  // a later kitchen points at the bowl again

    addPicture("kitchen_zoom_view.png", 512, 384);
    const std::string tag = std::to_string(cacke_tag);
    if (cacke_choose == 1)
        cake = addPicture("phase3_round_" + tag + ".png", 512, 368);
    else if (cacke_choose == 2)
        cake = addPicture("phase3_heart_" + tag + ".png", 512, 368);
    addTitle("Phase3_cake_conclusion.png", 543, 600);
    addNextButton();
    st4 = addOpenPanel();
    return true;
}
