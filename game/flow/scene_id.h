#pragma once
/// Identifiers of the game's scenes. A scene's name is exactly its identifier's name: the
/// title scene is "MainScreen", floor n is "Floor" followed by n (1 to 243, no gaps).

#include <span>

#include "engine/data/enum_names.h"

enum class SceneId : int {
  MainScreen = 0, Floor1, Floor2, Floor3, Floor4, Floor5, Floor6, Floor7, Floor8, Floor9,
  Floor10, Floor11, Floor12, Floor13, Floor14, Floor15, Floor16, Floor17, Floor18, Floor19,
  Floor20, Floor21, Floor22, Floor23, Floor24, Floor25, Floor26, Floor27, Floor28, Floor29,
  Floor30, Floor31, Floor32, Floor33, Floor34, Floor35, Floor36, Floor37, Floor38, Floor39,
  Floor40, Floor41, Floor42, Floor43, Floor44, Floor45, Floor46, Floor47, Floor48, Floor49,
  Floor50, Floor51, Floor52, Floor53, Floor54, Floor55, Floor56, Floor57, Floor58, Floor59,
  Floor60, Floor61, Floor62, Floor63, Floor64, Floor65, Floor66, Floor67, Floor68, Floor69,
  Floor70, Floor71, Floor72, Floor73, Floor74, Floor75, Floor76, Floor77, Floor78, Floor79,
  Floor80, Floor81, Floor82, Floor83, Floor84, Floor85, Floor86, Floor87, Floor88, Floor89,
  Floor90, Floor91, Floor92, Floor93, Floor94, Floor95, Floor96, Floor97, Floor98, Floor99,
  Floor100, Floor101, Floor102, Floor103, Floor104, Floor105, Floor106, Floor107, Floor108, Floor109,
  Floor110, Floor111, Floor112, Floor113, Floor114, Floor115, Floor116, Floor117, Floor118, Floor119,
  Floor120, Floor121, Floor122, Floor123, Floor124, Floor125, Floor126, Floor127, Floor128, Floor129,
  Floor130, Floor131, Floor132, Floor133, Floor134, Floor135, Floor136, Floor137, Floor138, Floor139,
  Floor140, Floor141, Floor142, Floor143, Floor144, Floor145, Floor146, Floor147, Floor148, Floor149,
  Floor150, Floor151, Floor152, Floor153, Floor154, Floor155, Floor156, Floor157, Floor158, Floor159,
  Floor160, Floor161, Floor162, Floor163, Floor164, Floor165, Floor166, Floor167, Floor168, Floor169,
  Floor170, Floor171, Floor172, Floor173, Floor174, Floor175, Floor176, Floor177, Floor178, Floor179,
  Floor180, Floor181, Floor182, Floor183, Floor184, Floor185, Floor186, Floor187, Floor188, Floor189,
  Floor190, Floor191, Floor192, Floor193, Floor194, Floor195, Floor196, Floor197, Floor198, Floor199,
  Floor200, Floor201, Floor202, Floor203, Floor204, Floor205, Floor206, Floor207, Floor208, Floor209,
  Floor210, Floor211, Floor212, Floor213, Floor214, Floor215, Floor216, Floor217, Floor218, Floor219,
  Floor220, Floor221, Floor222, Floor223, Floor224, Floor225, Floor226, Floor227, Floor228, Floor229,
  Floor230, Floor231, Floor232, Floor233, Floor234, Floor235, Floor236, Floor237, Floor238, Floor239,
  Floor240, Floor241, Floor242, Floor243,
};

/// Names of every identifier, for data loading and for scene names (ek::enumName /
/// ek::enumFromName).
std::span<const ek::EnumName<SceneId>> ekEnumNames(SceneId);
