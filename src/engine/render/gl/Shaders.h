// The GLSL of the three-dimensional passes. Nearly all the work is done for each vertex: a pixel costs one shadow
// lookup and one blend, which is what keeps a software renderer at full speed.
#pragma once

#include <string_view>

namespace engine::gl::shaders {

// The vertex stage places each instance, lights it and passes on two finished colours, one in sun
// and one in shade, which the fragment stage mixes by a shadow lookup. The shadow pair fills in
// the depths for that lookup. Names such as UNLIT, WATER and TEXTURED, defined ahead of the
// source, choose the variant. Locations 0 to 3 come from the mesh and 4 to 8 from the instance. A
// placement arrives as three rows in a mat3x4, so the vector is multiplied from the left.
inline constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 placement;
uniform mat4 projection;

void main() {
    gl_Position = projection * vec4(vec4(position, 1.0) * placement, 1.0);
}
)";

// Depth is written without any code here, and there is no colour to work out.
inline constexpr std::string_view kShadowFragment = "void main() {}";

// The wave gives 1 at phase 0, 0 at 0.25 and -1 at 0.5. Sway takes its phase from the instance's
// root and grows with height above it, so the foot stays put and the whole bends together. The
// veil starts at the focus: with a haze of 0.5, a point twice as far away is half background.
// Shifting the shadow point along the normal keeps a surface from shading itself. That point goes
// into the lookup as it is, so this shadowProjection must end in texture coordinates from 0 to 1.
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;
layout(location = 4) in mat3x4 placement;
layout(location = 7) in vec4 tint;
layout(location = 8) in float sway;

uniform mat4 projection;
uniform mat4 shadowProjection;
uniform vec3 sunDirection, sun, sky, ground, background;
uniform float time, focus, haze, clouds, vignette, shadowOffset;
uniform vec2 textureOffset;

out vec4 inSun;
out vec3 inShade;
out vec3 shadowPoint;
out vec2 surfacePoint;

// A smooth wave between -1 and 1 with a period of 1, far cheaper than a sine.
vec2 wave(vec2 phase) {
    vec2 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

float sunshine(vec2 place) {
    vec2 drift = place * vec2(0.017, 0.023) + time * vec2(0.013, 0.008);
    vec2 cover = wave(drift + 0.15 * wave(drift.yx * 1.7));
    return 1.0 - clouds * clamp(cover.x + cover.y - 0.3, 0.0, 1.0);
}

void main() {
    vec3 world = vec4(position, 1.0) * placement;
    vec3 root = vec3(placement[0].w, placement[1].w, placement[2].w);
    world.xz += wave(root.xz * 0.11 + root.zx * 0.04 + time * vec2(0.31, 0.23)) * sway * (world.y - root.y);
    gl_Position = projection * vec4(world, 1.0);
    vec4 paint = color * tint;

#if defined(PLAIN)
    inSun = tint;
#elif defined(UNLIT)
    inSun = paint;
#else
    vec3 facing = normalize(vec4(normal, 0.0) * placement);
    vec3 ambient = mix(ground, sky, facing.y * 0.5 + 0.5);
    vec3 direct = sun * max(dot(facing, sunDirection), 0.0) * sunshine(world.xz);

    vec2 onScreen = gl_Position.xy / gl_Position.w;
    float veil = clamp(haze * (gl_Position.w / focus - 1.0), 0.0, 1.0);
    vec3 surface = paint.rgb * (1.0 - veil) * (1.0 - vignette * min(dot(onScreen, onScreen) * 0.5, 1.0));

    // Light adds up linearly; its square root is close to what the screen needs.
    inSun = vec4(surface * sqrt(ambient + direct) + background * veil, paint.a);
    inShade = surface * sqrt(ambient) + background * veil;
    shadowPoint = (shadowProjection * vec4(world + facing * shadowOffset, 1.0)).xyz;
#endif

#if defined(WATER) || defined(LAVA)
    surfacePoint = world.xz;
#elif defined(TEXTURED)
    surfacePoint = uv + textureOffset;
#endif
}
)";

// For water and lava the alpha of inSun carries depth, not opacity, and the result is made opaque.
// Foam is full below a depth of 0.24 and gone above 0.29, with the swell shifting that edge by up
// to 0.1. Shallow lava cools sooner: a depth of 0.3 adds 0.35 to `cooled`, and the dark crust is
// complete at 0.47. WATER reads `lit`, so it can't be combined with UNLIT. Colour is multiplied by
// alpha before the texture is applied, so the picture's colours need to be premultiplied as well.
inline constexpr std::string_view kSurfaceFragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform sampler2D picture;
uniform float time;

in vec4 inSun;
in vec3 inShade;
in vec3 shadowPoint;
in vec2 surfacePoint;
out vec4 result;

vec2 zigzag(vec2 phase) {
    return abs(fract(phase) * 4.0 - 2.0) - 1.0;
}

// How much foam and glitter lies on water of this depth.
float whiteness(float depth) {
    vec2 swell = zigzag(surfacePoint.yx * vec2(0.13, 0.19) + time * vec2(0.11, 0.07));
    vec2 ripple = zigzag(surfacePoint * vec2(0.21, 0.55) + swell * vec2(0.23, 0.31) + time * vec2(0.05, -0.13));
    float glitter = smoothstep(1.45, 1.6, ripple.x * 0.7 + ripple.y + swell.x * swell.y * 0.35);
    float shore = depth + 0.05 * (swell.x + swell.y);
    return max(0.8 * (1.0 - smoothstep(0.24, 0.29, shore)), 0.32 * glitter + 0.025 * (ripple.y + 1.0));
}

vec3 molten(vec3 glow, float depth) {
    vec2 eddy = zigzag(surfacePoint.yx * vec2(0.087, 0.113) + time * vec2(0.021, 0.017));
    vec2 flow = zigzag(surfacePoint * vec2(0.23, 0.27) + eddy * 0.36 + eddy.yx * vec2(0.13, -0.17) + time * 0.04);
    float cooled = min(flow.x, flow.y) * 0.7 + (flow.x + flow.y) * 0.2 + (0.8 - depth) * 0.7;
    vec3 lava = mix(glow * vec3(1.0, 1.2, 1.5), glow * vec3(0.95, 0.55, 0.5), smoothstep(-0.9, 0.35, cooled));
    return mix(lava, glow * vec3(0.42, 0.22, 0.6), smoothstep(0.42, 0.47, cooled));
}

void main() {
#ifdef UNLIT
    result = inSun;
#else
    float lit = texture(shadowMap, shadowPoint);
    result = vec4(mix(inShade, inSun.rgb, lit), inSun.a);
#endif

#ifdef WATER
    result = vec4(mix(result.rgb, vec3(0.75 + 0.25 * lit), whiteness(inSun.a)), 1.0);
#elif defined(LAVA)
    result = vec4(molten(inSun.rgb, inSun.a), 1.0);
#endif
    result.rgb *= result.a;
#ifdef TEXTURED
    result *= texture(picture, surfacePoint);
#endif
}
)";

}  // namespace engine::gl::shaders
