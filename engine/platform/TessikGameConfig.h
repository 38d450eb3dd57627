#pragma once
// The publisher SDK's remote game configuration. Values the remote configuration does not set keep the
// defaults below.
#include <string>

struct TessikGameConfig {
    TessikGameConfig();

    // Holds every value the game computes with to the range that makes sense for it (no negative price,
    // scale, delay or token count, nothing so large that the sums on it overflow), with one warning per
    // value changed. Values nothing reads are left as they came.
    void ClampToSaneRanges();

    std::string levels_index = "{\"Indexes\":[]}";
    int some_param = 0;
    float other_param = 2;
    std::string string_param;
    int env = 0;
    int cell = 0;
    int tutor_win = 0;
    int ecosys = 1;
    std::string levels_ecosys;
    float purchase_scale = 1.2f;
    float additional_percent_cost = 1.2f;
    int start_upgrade_cost = 5;
    float delay_skip_reward = 0;
    int open_meta_level = 3;
    int upgrade_system = 0;
    int use_obstacles = 1;
    int win_condition = 1;
    int meta_index = 1;
    int use_sound = 1;
    float percentage_of_health_recovery = 50;
    int plants_grid_tokens_count = 20;
    int undead_grid_tokens_count = 25;
    int start_show_difficulty_screen = 5;
    int manual_collect_coin = 0;
    float camera_distance_value = 135;
    float health_value_recovery = 100;

    template <class V>
    void Fields(V& v) {
        v("levels_index", levels_index);
        v("some_param", some_param);
        v("other_param", other_param);
        v("string_param", string_param);
        v("env", env);
        v("cell", cell);
        v("tutor_win", tutor_win);
        v("ecosys", ecosys);
        v("levels_ecosys", levels_ecosys);
        v("purchase_scale", purchase_scale);
        v("additional_percent_cost", additional_percent_cost);
        v("start_upgrade_cost", start_upgrade_cost);
        v("delay_skip_reward", delay_skip_reward);
        v("open_meta_level", open_meta_level);
        v("upgrade_system", upgrade_system);
        v("use_obstacles", use_obstacles);
        v("win_condition", win_condition);
        v("meta_index", meta_index);
        v("use_sound", use_sound);
        v("percentage_of_health_recovery", percentage_of_health_recovery);
        v("plants_grid_tokens_count", plants_grid_tokens_count);
        v("undead_grid_tokens_count", undead_grid_tokens_count);
        v("start_show_difficulty_screen", start_show_difficulty_screen);
        v("manual_collect_coin", manual_collect_coin);
        v("camera_distance_value", camera_distance_value);
        v("health_value_recovery", health_value_recovery);
    }
};
